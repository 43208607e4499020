// The kinds of project PDF the share dashboard exports on its own, with what their cards and
// forms say and the hints an attempt ends with when there is nothing to export.

// The kinds this tab exports, in its order.
export const PDF_EXPORT_SURFACES = ["schedule", "shotlist", "gear", "people", "callsheet", "script", "boards", "document"] as const;
export type PdfExportSurface = (typeof PDF_EXPORT_SURFACES)[number];

export const PDF_EXPORT_SURFACE_INFO: Readonly<
  Record<PdfExportSurface, { label: string; icon: string; description: string; hint: string }>
> = {
  schedule: {
    label: "Schedule",
    icon: "calendar-days",
    description: "The shooting schedule, day by day, compact detail.",
    hint: "Compact detail, all shoot days, as they are right now",
  },
  shotlist: {
    label: "Shot list",
    icon: "clapperboard",
    description: "The active shot list as a table or storyboard cards.",
    hint: "The active shot list",
  },
  gear: {
    label: "Gear list",
    icon: "wrench",
    description: "The full gear list grouped by department.",
    hint: "The full gear list by department",
  },
  people: {
    label: "Cast and crew",
    icon: "users",
    description: "Cast and crew roster, with the availability matrix.",
    hint: "The current roster",
  },
  callsheet: {
    label: "Callsheet",
    icon: "phone",
    description: "One callsheet's latest published version.",
    hint: "Its latest published version, at the callsheet's own page setup",
  },
  script: {
    label: "Script",
    icon: "file-text",
    description: "The current script in industry format.",
    hint: "Industry format, Courier, portrait",
  },
  boards: {
    label: "Boards",
    icon: "pen-tool",
    description: "Whiteboards, diagrams, and beat boards, one page each.",
    hint: "One page per board, from each board's saved preview",
  },
  document: {
    label: "Document",
    icon: "book-open",
    description: "A rich document's saved content.",
    hint: "The document's saved content, portrait",
  },
};

export const NO_DAYS_TO_EXPORT = "No shoot days yet. Plan the schedule first, then export it here.";
export const NO_GEAR_TO_EXPORT = "No gear items yet. Add gear first, then export it here.";
export const NO_PEOPLE_TO_EXPORT = "No cast or crew yet. Add people first, then export them here.";
export const NO_CALLSHEET_TO_EXPORT = "No callsheets yet. Create one first, then export it here.";
export const CALLSHEET_NOT_PUBLISHED = "Publish the callsheet first, then export it here.";
export const NO_SHOTS_TO_EXPORT = "No scenes or shots yet. Build the shot list first, then export it here.";
export const NO_SCRIPT_TO_EXPORT = "No script yet. Write one first, then export it here.";
export const NO_BOARDS_TICKED = "Select at least one board.";
export const BOARDS_UNREADABLE = "Those boards could not be loaded.";
export const NO_DOCUMENT_PICKED = "Pick a document to export.";
export const DOCUMENT_UNREADABLE = "That document could not be loaded.";
export const DOCUMENT_NOT_SAVED = "This document has no saved content yet. Open it once so its content saves, then export it here.";
export const EXPORT_DATA_FAILED = "Could not load this export's data. Try again in a moment.";

export type PdfExportOutcome = { status: "skip"; hint: string } | { status: "done"; success: boolean };

/** The orientation a form starts at: portrait for the gear list and the roster, landscape for the others. */
export const defaultOrientation = (surface: PdfExportSurface): "portrait" | "landscape" =>
  surface === "gear" || surface === "people" ? "portrait" : "landscape";

/** The boards' file name, dated "yyyy-MM-dd". */
export const boardsFileName = (date: string) => `Reelmark_Documents_${date}.pdf`;
