// Node lists: ordered, growable arrays of child nodes that are nodes themselves (kind List).
#pragma once

#include <vector>

#include "ir/dump.h"
#include "ir/root.h"

template <class T>
class VIRBase_List : public VIR {
public:
    VIRBase_List() {
        static_assert(alignof(VIRBase_List) <= VIR_NODE_ALIGNMENT, "the node pool aligns nodes to pointers");
        kind = VR_LIST_KIND;
    }
    // Frees only the array: the owner of the list releases the elements.
    ~VIRBase_List() override = default;

    // Appending moves the caller's reference into the list; a null element is refused.
    void append_element_list(T* element) {
        if (element) elements.push_back(element);
    }
    void prepend_element_list(T* element) {
        if (element) elements.insert(elements.begin(), element);
    }
    VR_Boolean insert_before_element_list(T* existing, T* element) {
        if (!existing || !element) return VR_FALSE;
        for (auto it = elements.begin(); it != elements.end(); ++it)
            if (*it == existing) {
                elements.insert(it, element);
                return VR_TRUE;
            }
        return VR_FALSE;
    }
    // Removes the first occurrence; the element is handed back, not released.
    VR_Boolean remove_element_list(T* element) {
        if (!element) return VR_FALSE;
        for (auto it = elements.begin(); it != elements.end(); ++it)
            if (*it == element) {
                elements.erase(it);
                return VR_TRUE;
            }
        return VR_FALSE;
    }

    std::size_t size() const { return elements.size(); }
    T* operator[](std::size_t i) const { return elements[i]; }
    std::vector<T*>& get_elements() { return elements; }
    const std::vector<T*>& get_elements() const { return elements; }
    typename std::vector<T*>::const_iterator begin() const { return elements.begin(); }
    typename std::vector<T*>::const_iterator end() const { return elements.end(); }

    std::size_t list_size() const override { return elements.size(); }
    VIR* list_at(std::size_t i) const override { return elements[i]; }

    // Names each element not yet written to the dump; the list keeps no name of its own.
    void set_explicit_name(const char* name) override {
        for (T* e : elements)
            if (!e->get_saved_flag()) e->set_explicit_name(name);
    }

    // Order-free and not one-to-one: each element must equal some element of the other list.
    bool equal(const VIR& other) override {
        if (equal_flag) return true;
        if (other.get_kind() != VR_LIST_KIND) return false;
        equal_flag = true;
        bool r = list_size() == other.list_size();
        for (std::size_t i = 0; r && i < elements.size(); ++i) {
            bool found = false;
            for (std::size_t j = 0; !found && j < other.list_size(); ++j) found = (*elements[i] == *other.list_at(j));
            r = found;
        }
        equal_flag = false;
        return r;
    }

    void save_parameters(FileBuffer* fb) override {
        VIRBase::save_parameters(fb);
        fb->BeginOfClass("VIRBase_List");
        VR_Kind element_kind = elements.empty() ? VR_VIR_KIND : elements.front()->get_kind();
        fb->WriteTextToFile("element_kind", &element_kind, class_id, QVAL_KIND);
        int no_of_items = static_cast<int>(elements.size());
        fb->WriteTextToFile("no_of_items", &no_of_items, class_id, QVAL_INT);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            std::string key = "element_" + std::to_string(i);
            fb->WriteTextToFile(key.c_str(), link_string_maker(elements[i]), class_id, QVAL_NODE);
            elements[i]->save(fb);
            fb->EndOfParam();
        }
        fb->EndOfClass();
    }

    VIR* list_deep_copy(VIR* (*copy)(const VIR*)) const override;

protected:
    std::vector<T*> elements;
};

template <class T>
class VIR_List : public VIRBase_List<T> {
public:
    VIR_List() = default;
};

template <class T>
VIR* VIRBase_List<T>::list_deep_copy(VIR* (*copy)(const VIR*)) const {
    auto* list = new VIR_List<T>();
    for (T* e : elements) list->append_element_list(static_cast<T*>(copy(e)));
    return list;
}
