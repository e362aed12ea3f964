/*
 * Converts between a tree of elements and XML text by recursion in both directions. write sends
 * each element's text before its children, while read joins all the text pieces of an element into
 * one string, so the place of a text between children is not kept. Parsing errors are not handled
 * inside the recursion: they stop the loops, and read turns them into an exception at the end.
 */
#include "engine/xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace engine::xml {

namespace {

constexpr int indent = 2;
constexpr int maximum_depth = 100;

void write_element(QXmlStreamWriter& writer, element const& source)
{
    writer.writeStartElement(QString::fromStdString(source.name));
    if (!source.text.empty())
        writer.writeCharacters(QString::fromStdString(source.text));
    for (element const& child : source.children)
        write_element(writer, child);
    writer.writeEndElement();
}

element read_element(QXmlStreamReader& reader, int depth)
{
    // The root has depth 0, so 101 nested elements pass and one more throws. The limit keeps the
    // recursion from exhausting the stack.
    if (depth > maximum_depth)
        throw std::runtime_error("The XML is nested too deeply.");
    element result{reader.name().toString().toStdString()};
    // A nested call consumes its own end tag, so the end tag seen here closes this element.
    // Without the error check a truncated document would loop forever.
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.hasError()) {
        if (reader.isStartElement())
            result.children.push_back(read_element(reader, depth + 1));
        else if (reader.isCharacters())
            result.text += reader.text().toString().toStdString();
    }
    return result;
}

} // namespace

std::string write(element const& root, bool indented)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(indented);
    writer.setAutoFormattingIndent(indent);
    writer.writeStartDocument();
    write_element(writer, root);
    writer.writeEndDocument();
    if (writer.hasError())
        throw std::runtime_error("A text holds a character that XML does not allow.");
    return document.trimmed().toStdString();
}

element read(std::string_view document)
{
    QXmlStreamReader reader(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    reader.readNextStartElement();
    element root = read_element(reader, 0);
    // The reader reports an error only on reaching it, so whatever follows the root must be read
    // too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw std::runtime_error("The XML is malformed: " + reader.errorString().toStdString());
    return root;
}

} // namespace engine::xml
