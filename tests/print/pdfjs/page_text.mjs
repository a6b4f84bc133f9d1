// Prints the text that pdf.js's viewer lays over page N of a PDF file for finding and copying:
// its text items in order, a line break after each that ends a line.
//   node page_text.mjs FILE N
import { readFileSync } from "node:fs";
import { getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";

const [file, page] = process.argv.slice(2);
const data = new Uint8Array(readFileSync(file));
const document = await getDocument({ data, verbosity: 0 }).promise;
const content = await (await document.getPage(Number(page))).getTextContent();
let text = "";
for (const item of content.items) text += item.str + (item.hasEOL ? "\n" : "");
process.stdout.write(text);
