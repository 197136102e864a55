#include "ir/root.h"

#include <cstdlib>
#include <cstring>

#include "ir/dump.h"

long VIRBase::l_auto_inc_id = 0;
VR_StringList NULLStrList;

// The link text of the last node asked for; valid until the next call.
static char link_string[100];

char* vir_copy_text(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

void vir_set_text(char*& field, int& length, const char* text) {
    if (!text) return;
    char* copy = vir_copy_text(text);
    std::free(field);
    field = copy;
    length = static_cast<int>(std::strlen(copy));
}

VIRBase::VIRBase() : class_id(l_auto_inc_id++) {}

VIRBase::~VIRBase() {
    std::free(explicit_name);
    std::free(file_name);
}

void VIRBase::set_explicit_name(const char* name) {
    char* copy = vir_copy_text(name);
    std::free(explicit_name);
    explicit_name = copy;
}

void VIRBase::set_file_name(const char* name) {
    if (!name) return;
    char* copy = vir_copy_text(name);
    std::free(file_name);
    file_name = copy;
}

bool VIRBase::equal(const VIR&) { return true; }

void VIRBase::save_parameters(FileBuffer* fb) {
    fb->BeginOfClass("VIRBase");
    fb->EndOfClass();
}

void VIRBase::release(VIRBase* node) {
    if (!node || node->release_flag) return;
    if (--node->reference_count == 0) delete node;
}

bool VIRBase::save(FileBuffer* fb) {
    if (saved_flag) {
        fb->LORIDRef(class_id);
        return true;
    }
    saved_flag = true;
    fb->BeginOfObject(kind, class_id, reference_count - 1);
    save_parameters(fb);
    fb->EndOfObject(kind);
    return true;
}

char* VIRBase::link_string_maker(const VIR* node) {
    if (!node) return nullptr;
    std::snprintf(link_string, sizeof link_string, "%ld", node->class_id * 100 + node->kind);
    return link_string;
}

bool VIR::operator==(const VIR& other) {
    VR_Kind a = kind, b = other.get_kind();
    bool names = (a == VR_IDENTIFIER_KIND || a == VR_REGISTER_IDENTIFIER_KIND) &&
                 (b == VR_IDENTIFIER_KIND || b == VR_REGISTER_IDENTIFIER_KIND);
    if (a != b && !names) return false;
    return equal(other);
}

void vir_release_owned(VIR* child) {
    if (!child) return;
    if (child->get_kind() == VR_LIST_KIND && child->get_reference_count() == 1 && !child->get_release_flag()) {
        child->set_release_flag(true);
        for (std::size_t i = 0; i < child->list_size(); ++i) vir_release_owned(child->list_at(i));
        child->set_release_flag(false);
    }
    VIRBase::release(child);
}
