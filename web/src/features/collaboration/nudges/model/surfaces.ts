// The page types a help offer speaks about, found from the path, and the offer for each.
export type HelpSurface =
  | "workspace"
  | "project_overview"
  | "shotlist"
  | "gear"
  | "schedule"
  | "people"
  | "callsheets"
  | "script"
  | "documents"
  | "set_view"
  | "camera_reports"
  | "shares"
  | "contacts"
  | "gear_packages"
  | "branding"
  | "archive"
  | "settings";

const PROJECT_PAGES: Record<string, HelpSurface> = {
  shotlist: "shotlist",
  gear: "gear",
  schedule: "schedule",
  people: "people",
  callsheets: "callsheets",
  script: "script",
  documents: "documents",
  diagrams: "documents",
  "set-view": "set_view",
  "camera-reports": "camera_reports",
  shares: "shares",
};

const UTILITIES: Record<string, HelpSurface> = { contacts: "contacts", "gear-packages": "gear_packages", branding: "branding" };

const COPY: Record<HelpSurface, string> = {
  workspace: "Need a hand getting a project started?",
  project_overview: "Need a hand with the project overview?",
  shotlist: "Need a hand with shot lists?",
  gear: "Need a hand with gear lists?",
  schedule: "Need a hand with the schedule?",
  people: "Need a hand with cast and crew?",
  callsheets: "Need a hand with call sheets?",
  script: "Need a hand with the script?",
  documents: "Need a hand with documents?",
  set_view: "Need a hand with set view?",
  camera_reports: "Need a hand with camera reports?",
  shares: "Need a hand with sharing?",
  contacts: "Need a hand with contacts?",
  gear_packages: "Need a hand with gear packages?",
  branding: "Need a hand with branding?",
  archive: "Need a hand with the archive?",
  settings: "Need a hand with settings?",
};

export function helpNudgeSurface(path: string): HelpSurface | null {
  const segments = path.split("/").filter(Boolean);
  const [first, second, third] = segments;
  if (first === undefined) return "workspace";
  if (first === "project" && second !== undefined) return third === undefined ? "project_overview" : (PROJECT_PAGES[third] ?? null);
  if (first === "document") return "documents";
  if (first === "utilities" && second !== undefined) return UTILITIES[second] ?? null;
  if (first === "archive") return "archive";
  if (first === "settings") return "settings";
  return null;
}

export const helpNudgeCopy = (surface: HelpSurface) => COPY[surface];
