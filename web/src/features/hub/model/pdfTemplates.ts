// The documents the PDF service renders, and the word each gives an export's file name.

/** The block document export's template, as the PDF service registers it; distinct from every other type. */
export const BLOCK_DOCUMENT_TEMPLATE = "blocknote-document";

/** Each template type with the kind its file names carry. */
export const PDF_TEMPLATE_TYPES = {
  shotlist: "shotlist",
  storyboard: "storyboards",
  gearlist: "gear",
  peoplelist: "people",
  callsheet: "callsheet",
  "visual-callsheet": "callsheet",
  "camera-report": "camera-report",
  "document-boards": "documents",
  script: "script",
  "equipment-packages": "gear-packages",
  "rich-document": "document",
  [BLOCK_DOCUMENT_TEMPLATE]: "document",
  schedule: "schedule",
  "bundle-cover": "combined",
} as const;

export type PdfTemplateType = keyof typeof PDF_TEMPLATE_TYPES;

export function pdfFileKind(templateType: string): string | undefined {
  return Object.hasOwn(PDF_TEMPLATE_TYPES, templateType) ? PDF_TEMPLATE_TYPES[templateType as PdfTemplateType] : undefined;
}
