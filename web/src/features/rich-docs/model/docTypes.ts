// The eight document types: their labels, default titles, sidebar kinds and whether their editor
// keeps the application sidebar.
export type DocType = "whiteboard" | "diagram" | "beatboard" | "slides" | "richdoc" | "script" | "markup" | "file";

export type PinnedKind = "canvas" | "plan" | "beat" | "document";

interface DocTypeFacts {
  label: string;
  pinnedKind: PinnedKind;
  hostsSidebar: boolean;
}

const FACTS: Readonly<Record<DocType, DocTypeFacts>> = {
  whiteboard: { label: "Whiteboard", pinnedKind: "canvas", hostsSidebar: false },
  diagram: { label: "Diagram", pinnedKind: "plan", hostsSidebar: false },
  beatboard: { label: "Beat Board", pinnedKind: "beat", hostsSidebar: true },
  slides: { label: "Slides", pinnedKind: "document", hostsSidebar: false },
  richdoc: { label: "Document", pinnedKind: "document", hostsSidebar: true },
  script: { label: "Script", pinnedKind: "document", hostsSidebar: true },
  markup: { label: "Script Markup", pinnedKind: "document", hostsSidebar: false },
  file: { label: "File", pinnedKind: "document", hostsSidebar: false },
};

// The order of every "new document" menu.
export const CREATABLE_DOC_TYPES: readonly DocType[] = ["whiteboard", "diagram", "beatboard", "slides", "richdoc", "script"];

export function isDocType(type: string): type is DocType {
  return Object.hasOwn(FACTS, type);
}

export function docTypeLabel(type: string, fallback: DocType = "whiteboard"): string {
  return isDocType(type) ? FACTS[type].label : FACTS[fallback].label;
}

export function docTypePluralLabel(type: DocType): string {
  const label = FACTS[type].label;
  return label.endsWith("s") ? label : `${label}s`;
}

export function defaultDocumentTitle(type: DocType): string {
  return `Untitled ${type === "markup" ? "Markup" : FACTS[type].label}`;
}

export function docTypeToPinnedType(type: string): PinnedKind {
  return isDocType(type) ? FACTS[type].pinnedKind : "document";
}

// A type missing from the table keeps the sidebar.
export function docTypeHostsSidebar(type: string): boolean {
  return isDocType(type) ? FACTS[type].hostsSidebar : true;
}
