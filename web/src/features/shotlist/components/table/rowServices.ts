// What every shot row needs from its page, gathered once so rows redraw only when their shot does.
import type { StoredLinkRange } from "../../model/scriptLinkRange";
import type { CastMember } from "@/features/people/data/useProjectCast";
import type { CustomValuesMap } from "../../data/shotlistReads";
import type { Shot } from "../../data/shotlistRows";
import type { ShotScriptLink } from "../../data/useShotScriptLinks";
import type { ShotCustomField } from "../../model/customFields";
import type { FreeValueField } from "../../model/shotOptionLists";

export interface RowServices {
  projectId: string;
  canEdit: boolean;
  updateShot: (id: string, updates: Partial<Shot>) => void;
  askDeleteShot: (shot: Shot) => void;
  cast: readonly CastMember[];
  castIdsOf: (shotId: string) => string[];
  linkCast: (shotId: string, castId: string) => void;
  unlinkCast: (shotId: string, castId: string) => void;
  createAndLinkCast: (shotId: string, characterName: string) => void;
  askRemoveCast: (member: CastMember) => void;
  fields: readonly ShotCustomField[];
  valuesMap: CustomValuesMap;
  setCustomValue: (shotId: string, fieldId: string, value: { value_text?: string | null; value_option?: string | null }) => void;
  projectValues: Readonly<Record<FreeValueField, string[]>>;
  savedValues: Readonly<Record<string, string[]>>;
  addSavedValue: (field: string, value: string) => void;
  removeSavedValue: (field: string, value: string) => void;
  scriptLinksOf: (shotId: string) => ShotScriptLink[];
  manageValues: (field: FreeValueField) => void;
  /** Uploads the picture as the shot's storyboard; rejects when it was not stored. */
  uploadStoryboard: (shot: Shot, file: File, options?: { quiet?: boolean }) => Promise<void>;
  removeStoryboard: (shot: Shot) => void;
  /** Deletes without asking (the card's menu). */
  deleteShotNow: (shot: Shot) => void;
  revealInScript: (link: StoredLinkRange) => void;
  /** Opens the storyboard viewer at this shot. */
  openStoryboard: (shotId: string) => void;
  /** Opens the sketch editor on this shot's storyboard. */
  drawStoryboard: (shot: Shot) => void;
}
