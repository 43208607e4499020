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

// The script's paragraphs in document order: those of any Content element and those nested inside
// the root's Content (dual-dialogue groups). A title page's paragraphs are not script elements: the
// title page is kept apart from the script.
export function scriptParagraphs(document: Document): Element[] {
  const root = document.documentElement;
  const rootContent = Array.from(root.children).find((child) => child.localName === "Content") ?? null;
  return Array.from(document.getElementsByTagName("Paragraph")).filter(
    (paragraph) =>
      !insideTitlePage(paragraph) &&
      (paragraph.parentElement?.localName === "Content" || (rootContent !== null && rootContent.contains(paragraph))),
  );
}

function insideTitlePage(element: Element): boolean {
  for (let at = element.parentElement; at; at = at.parentElement) if (at.localName === "TitlePage") return true;
  return false;
}

export function paragraphText(paragraph: Element): string {
  return paragraphTexts(paragraph)
    .map((text) => text.textContent ?? "")
    .join("")
    .trim();
}
