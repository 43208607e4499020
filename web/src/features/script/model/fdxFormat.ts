// What the Final Draft writers and readers share: the file's frame and a paragraph's text.
import { childElements } from "./xmlDocument";

export const FDX_ROOT_LINE = '<FinalDraft DocumentType="Script" Template="No" Version="5">';

export function fdxFile(declaration: string, paragraphs: string[]): string {
  return [declaration, FDX_ROOT_LINE, "  <Content>", ...paragraphs, "  </Content>", "</FinalDraft>"].join("\n");
}

export function fdxParagraph(type: string, attributes: string, texts: string): string {
  return `    <Paragraph Type="${type}"${attributes}>\n      ${texts}\n    </Paragraph>`;
}

// A paragraph's own Text elements: a dual-dialogue paragraph holds paragraphs of its own.
export function paragraphTexts(paragraph: Element): Element[] {
  return childElements(paragraph, "Text");
}

export function paragraphText(paragraph: Element): string {
  return paragraphTexts(paragraph)
    .map((text) => text.textContent ?? "")
    .join("")
    .trim();
}
