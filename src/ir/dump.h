// The dump sinks: the abstract FileBuffer that node writers call, and XMLBuffer, the XML file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "ir/names.h"

// The formats of the dump; only XML is written.
enum FIR_Types : int { FIR_TXT = 0, FIR_XML = 1, FIR_BIN = 2, FIR_MDB = 3 };

class FileBuffer {
public:
    FileBuffer(const char* path, int mode);
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    // Opens a parameter; for a node (type 33) the parameter stays open until EndOfParam.
    virtual void WriteTextToFile(const char* key, const void* value, long owner_id, QVAL_Types type) = 0;
    virtual void LORIDRef(long id) = 0;
    virtual void BeginOfClass(const char* class_name) = 0;
    virtual void BeginOfObject(VR_Kind kind, long id, long further_refs) = 0;
    virtual void EndOfObject(VR_Kind kind) = 0;
    virtual void EndOfClass() = 0;
    virtual void EndOfParam() = 0;

    // The text of a value of the given type; "0" for a null value.
    static std::string value2text(const void* value, QVAL_Types type);

    const std::string& get_file_name() const { return file_name; }

protected:
    ~FileBuffer();
    std::string file_name;
    FILE* file = nullptr;
    int mode;
};

class XMLBuffer : public FileBuffer {
public:
    // Creates the file (replacing any of that name) and writes the root start tag.
    XMLBuffer(const char* path, int mode = 1);
    // Writes the root end tag and closes the file.
    ~XMLBuffer();

    // False when the file could not be created or a write failed.
    bool good() const { return file != nullptr && !failed; }
    // Ends the file now; returns whether everything was written.
    bool finish();

    void WriteTextToFile(const char* key, const void* value, long owner_id, QVAL_Types type) override;
    void LORIDRef(long id) override;
    void BeginOfClass(const char* class_name) override {}
    void BeginOfObject(VR_Kind kind, long id, long further_refs) override;
    void EndOfObject(VR_Kind kind) override;
    void EndOfClass() override {}
    void EndOfParam() override;

private:
    // The text goes through a buffer of its own: a dump is millions of short pieces.
    void put(std::string_view text);
    void put_escaped(std::string_view text);
    void put_number(long n);
    void flush();
    std::string pending;
    bool failed = false;
};
