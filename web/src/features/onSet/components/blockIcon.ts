// The icon a block is drawn with.
import type { OnSetBlockType } from "../model/onSetIds";

export function blockIcon(type: OnSetBlockType): string {
  if (type === "lunch") return "utensils";
  if (type === "company_move") return "car";
  return "box";
}
