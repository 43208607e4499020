// What the people page asks before an availability change that touches call sheets.
import { callsheetTitle, type CallsheetImpact } from "./callsheetMembership";

export interface ImpactTexts {
  title: string;
  text: string;
  listIntro: string | null;
  lines: string[];
  note: string | null;
}

const verb = (action: "add" | "remove") => (action === "remove" ? "Remove from" : "Add to");

/** A day chip's question: the person, the day, and each sheet that will change. */
export function chipImpactTexts(name: string, dayLabel: string, impact: CallsheetImpact): ImpactTexts {
  const impacted = impact.impactedCallsheets.length > 0;
  return {
    title: impacted ? "Update callsheets for this availability change?" : "Apply availability change?",
    text: `${name}, ${dayLabel}: availability will change.`,
    listIntro: impacted ? "The following callsheets list this person for that shoot day:" : null,
    lines: impact.impactedCallsheets.map((sheet) => `${verb(sheet.action)} ${callsheetTitle(sheet.title)}`),
    note: impacted
      ? null
      : "Existing callsheets for this day may be affected, but membership could not be detected from every draft or snapshot.",
  };
}

/** The form's question on save: a heads-up, or the sheets and days that will change. */
export function formImpactTexts(name: string, impact: CallsheetImpact | null, dayLabelOf: (shootDayId: string) => string): ImpactTexts {
  const sheets = impact?.impactedCallsheets ?? [];
  if (sheets.length === 0) {
    return {
      title: "Callsheet update recommended",
      text: `Availability changes for ${name} may affect existing callsheets for these days.`,
      listIntro: null,
      lines: [],
      note: "Membership could not be reliably detected from existing callsheet snapshots.",
    };
  }
  return {
    title: "Apply callsheet-impacting availability change?",
    text: `This change will remove/add ${name} from callsheet day assignments. Apply?`,
    listIntro: null,
    lines: sheets.map((sheet) => `${verb(sheet.action)} ${callsheetTitle(sheet.title)} (${dayLabelOf(sheet.shootDayId)})`),
    note: null,
  };
}
