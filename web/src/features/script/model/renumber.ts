// Renumbering the scenes of the screenplay document: every scene heading, in order, gets the
// number of its place as its scene-number attribute, and a number typed at the start of its text
// ("12. INT. HOUSE") is taken off so the heading does not carry two. The attribute is what the
// Fountain writer keeps, so the next write of the script's text keeps the new numbers.
import { plainText, stringAttr, type ScreenplayDocument } from "./screenplayDocument";

/** One heading to change: its top-level block index, its new number and how many leading characters to drop. */
export interface SceneNumberChange {
  blockIndex: number;
  sceneNumber: string;
  stripLength: number;
}

export interface RenumberPlan {
  headings: number;
  changes: SceneNumberChange[];
}

const TYPED_NUMBER = /^\s*\d+[A-Za-z]{0,2}[.)]\s+/;

export function planRenumber(document: ScreenplayDocument): RenumberPlan {
  const changes: SceneNumberChange[] = [];
  let headings = 0;
  document.content.forEach((node, blockIndex) => {
    if (node.type !== "sceneHeading") return;
    const text = plainText(node);
    if (!text.trim()) return;
    headings += 1;
    const sceneNumber = String(headings);
    const stripLength = TYPED_NUMBER.exec(text)?.[0].length ?? 0;
    if (stringAttr(node, "sceneNumber")?.trim() !== sceneNumber || stripLength > 0) {
      changes.push({ blockIndex, sceneNumber, stripLength });
    }
  });
  return { headings, changes };
}
