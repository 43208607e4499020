// XML parsed into a document that is never rendered.
export class XmlParseError extends Error {
  override name = "XmlParseError";
}

export function parseXml(text: string): Document {
  const document = new DOMParser().parseFromString(text, "application/xml");
  const failure = document.getElementsByTagName("parsererror")[0];
  if (failure) throw new XmlParseError(failure.textContent?.trim() || "invalid XML");
  return document;
}

export function childElements(element: Element, name: string): Element[] {
  return Array.from(element.children).filter((child) => child.localName === name);
}

export function escapeXml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&apos;");
}
