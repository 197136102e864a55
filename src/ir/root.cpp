#include "ir/root.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LUMO_PLAIN_NODE_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_PLAIN_NODE_ALLOCATION 1
#endif
#endif

#include "ir/dump.h"

long VIRBase::l_auto_inc_id = 0;
VR_StringList NULLStrList;

// The link text of the last node asked for; valid until the next call.
static char link_string[100];

// ---- texts of nodes ----
// Designs hold millions of short texts (names of six to ten characters), for which malloc's
// smallest chunk is 32 bytes: they are carved from blocks instead, and a text let go stays in
// its block (few are, and only while the design is built). One set of blocks per thread, so
// that no lock is needed. Sanitizer builds use malloc and free, which check every release.
namespace {

#if !defined(LUMO_PLAIN_NODE_ALLOCATION)
class TextBlocks {
public:
    char* take(std::size_t n) {
        if (n > kLong) return fresh(n);  // a long text gets a block of its own
        if (n > left_) {
            next_ = fresh(kBlock);
            left_ = kBlock;
        }
        char* p = next_;
        next_ += n;
        left_ -= n;
        return p;
    }

private:
    static constexpr std::size_t kBlock = std::size_t(1) << 20;
    static constexpr std::size_t kLong = kBlock / 16;

    static char* fresh(std::size_t size) {
        char* block = static_cast<char*>(std::malloc(size));
        if (!block) {
            std::fputs("lumo: out of memory\n", stderr);
            std::abort();
        }
        return block;
    }

    char* next_ = nullptr;
    std::size_t left_ = 0;
};

thread_local TextBlocks text_blocks;
#endif

}  // namespace

char* vir_copy_text(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
#if defined(LUMO_PLAIN_NODE_ALLOCATION)
    char* copy = static_cast<char*>(std::malloc(n));
#else
    char* copy = text_blocks.take(n);
#endif
    std::memcpy(copy, text, n);
    return copy;
}

void vir_free_text(char* text) {
#if defined(LUMO_PLAIN_NODE_ALLOCATION)
    std::free(text);
#else
    (void)text;
#endif
}

void vir_set_text(char*& field, int& length, const char* text) {
    if (!text) return;
    char* copy = vir_copy_text(text);
    vir_free_text(field);
    field = copy;
    length = static_cast<int>(std::strlen(copy));
}

// ---- node storage ----
// Nodes are carved from large chunks and recycled by size through free lists; a chunk is never
// given back. Chunks take ordinary pages: asking for huge pages made each fault wait for the
// kernel to compact memory, which on a busy machine cost more than the fewer faults saved.
// Sanitizer builds use the plain allocator so that use-after-free stays visible.
namespace {

#if !defined(LUMO_PLAIN_NODE_ALLOCATION)
class NodePool {
public:
    static constexpr std::size_t kGrain = VIR_NODE_ALIGNMENT;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kChunk = std::size_t(32) << 20;

    void* take(std::size_t size) {
        std::size_t cls = (size + kGrain - 1) / kGrain;
        if (cls * kGrain > kLargest) return ::operator new(size);
        if (Free* f = free_[cls]) {
            free_[cls] = f->next;
            return f;
        }
        std::size_t bytes = cls * kGrain;
        if (left_ < bytes) grow();
        void* p = next_;
        next_ += bytes;
        left_ -= bytes;
        return p;
    }

    void give(void* p, std::size_t size) {
        std::size_t cls = (size + kGrain - 1) / kGrain;
        if (cls * kGrain > kLargest) {
            ::operator delete(p);
            return;
        }
        auto* f = static_cast<Free*>(p);
        f->next = free_[cls];
        free_[cls] = f;
    }

private:
    struct Free {
        Free* next;
    };

    void grow() {
        void* chunk = std::aligned_alloc(std::size_t(2) << 20, kChunk);
        if (!chunk) {
            std::fputs("lumo: out of memory\n", stderr);
            std::abort();
        }
        next_ = static_cast<char*>(chunk);
        left_ = kChunk;
    }

    Free* free_[kLargest / kGrain + 1] = {};
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

NodePool& pool() {
    static NodePool* p = new NodePool();  // never destroyed: nodes may outlive static teardown
    return *p;
}
#endif

// One stored copy of each source file name: every node of a file names the same text.
// Nodes arrive in runs from one file, so the last answer is tried before the set.
// Nodes keep the position of their file's name in the table (0: none). Names are added while
// the design is built, on one thread; generation only reads them.
std::vector<const char*>& file_names() {
    static auto* names = new std::vector<const char*>{nullptr};
    return *names;
}

std::uint32_t shared_file_name(const char* name) {
    static auto* texts = new std::unordered_map<std::string, std::uint32_t>();
    static std::uint32_t last = 0;
    const std::vector<const char*>& table = file_names();
    if (last && (name == table[last] || std::strcmp(name, table[last]) == 0)) return last;
    auto [it, added] = texts->emplace(name, static_cast<std::uint32_t>(table.size()));
    if (added) file_names().push_back(it->first.c_str());
    last = it->second;
    return last;
}

}  // namespace

void* VIRBase::operator new(std::size_t size) {
#if defined(LUMO_PLAIN_NODE_ALLOCATION)
    return ::operator new(size);
#else
    return pool().take(size);
#endif
}

void VIRBase::operator delete(void* node, std::size_t size) {
#if defined(LUMO_PLAIN_NODE_ALLOCATION)
    ::operator delete(node, size);
#else
    pool().give(node, size);
#endif
}

VIRBase::VIRBase() : class_id(l_auto_inc_id++) {}

namespace {
// The explicit names of the nodes that have one, by node.
std::unordered_map<const VIRBase*, char*>& explicit_names() {
    static auto* names = new std::unordered_map<const VIRBase*, char*>();
    return *names;
}
}  // namespace

VIRBase::~VIRBase() {
    if (!has_explicit_name) return;
    auto& names = explicit_names();
    auto it = names.find(this);
    vir_free_text(it->second);
    names.erase(it);
}

void VIRBase::set_explicit_name(const char* name) {
    char* copy = vir_copy_text(name);
    char*& slot = explicit_names()[this];
    if (has_explicit_name) vir_free_text(slot);
    slot = copy;
    has_explicit_name = true;
}

char* VIRBase::get_explicit_name() const {
    if (!has_explicit_name) return nullptr;
    return explicit_names().find(this)->second;
}

void VIRBase::set_file_name(const char* name) {
    if (!name) return;
    file_index = shared_file_name(name);
}

const char* VIRBase::get_file_name() const { return file_names()[file_index]; }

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
    fb->BeginOfObject(get_kind(), class_id, reference_count - 1);
    save_parameters(fb);
    fb->EndOfObject(get_kind());
    return true;
}

char* VIRBase::link_string_maker(const VIR* node) {
    if (!node) return nullptr;
    // Called for every node parameter of a dump: to_chars rather than a formatted print.
    char* end = std::to_chars(link_string, link_string + sizeof link_string - 1, long(node->class_id) * 100 + node->kind).ptr;
    *end = '\0';
    return link_string;
}

bool VIR::operator==(const VIR& other) {
    VR_Kind a = get_kind(), b = other.get_kind();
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
