// Reading the parts of a presentation archive: XML elements by local name (the parts mix several
// namespaces and prefixes), relationships and the paths they point at.
export function childrenNamed(element: Element | null | undefined, name: string): Element[] {
  return element ? [...element.children].filter((child) => child.localName === name) : [];
}

export const childNamed = (element: Element | null | undefined, name: string): Element | null => childrenNamed(element, name)[0] ?? null;

/** The element at the end of a path of child names, or null. */
export function pathOf(element: Element | null | undefined, ...names: string[]): Element | null {
  let current = element ?? null;
  for (const name of names) current = childNamed(current, name);
  return current;
}

/** An attribute by its local name, whatever its prefix. */
export function attribute(element: Element | null | undefined, name: string): string | null {
  if (!element) return null;
  for (const attr of element.attributes) if (attr.localName === name) return attr.value;
  return null;
}

const RELATIONSHIPS_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/** A relationship id an element names (r:id, r:embed): a slide id also has a plain id of its own. */
export const relationshipAttribute = (element: Element | null | undefined, name: string): string | null =>
  element?.getAttributeNS(RELATIONSHIPS_NS, name) || null;

export function numberAttribute(element: Element | null | undefined, name: string): number | null {
  const value = Number(attribute(element, name) ?? NaN);
  return Number.isFinite(value) ? value : null;
}

export const parseXml = (text: string): Document => new DOMParser().parseFromString(text, "application/xml");

export interface Relationship {
  id: string;
  target: string;
  type: string;
}

export function relationshipsOf(xml: Document | null): Relationship[] {
  if (!xml) return [];
  return childrenNamed(xml.documentElement, "Relationship").map((rel) => ({
    id: attribute(rel, "Id") ?? "",
    target: attribute(rel, "Target") ?? "",
    type: attribute(rel, "Type") ?? "",
  }));
}

const folderOf = (path: string) => path.slice(0, path.lastIndexOf("/") + 1);

/** A relationship's target against the folder of the part that names it. */
export function resolvePartPath(fromPart: string, target: string): string {
  if (target.startsWith("/")) return target.slice(1);
  const parts = folderOf(fromPart).split("/").filter(Boolean);
  for (const segment of target.split("/")) {
    if (segment === "..") parts.pop();
    else if (segment !== "." && segment !== "") parts.push(segment);
  }
  return parts.join("/");
}

/** Where the relationships of a part are kept: "_rels/<name>.rels" beside it. */
export function relationshipsPath(part: string): string {
  const folder = folderOf(part);
  return `${folder}_rels/${part.slice(folder.length)}.rels`;
}
