// Whether a script from the library may replace the one being edited, and what the user is told.
// The checks run in order; the first that fails refuses with its message.
import type { RoomPeers } from "../editor/roomPeers";

export const NOT_READY = "This script is not ready yet. Try again in a moment.";
export const STILL_LOADING = "This script is still loading. Wait for it to finish before bringing another one in.";
export const ROOM_NOT_CLEAR =
  "Someone else may have this script open. Replacing it could overwrite their work, so this is blocked until the room is clear.";
export const FLUSH_FAILED =
  "Could not save this script's current text first, so nothing was replaced. Check your connection and try again.";
export const SNAPSHOT_FAILED = "Could not save a recovery version first, so nothing was replaced. Try again.";

export interface ReplaceCheck {
  scriptId: string | null;
  sourceTitle: string;
  sourceText: string;
  contentReady: boolean;
  peers: RoomPeers;
}

export function replaceRefusal({ scriptId, sourceTitle, sourceText, contentReady, peers }: ReplaceCheck): string | null {
  if (!scriptId) return NOT_READY;
  if (!sourceText.trim()) return `"${sourceTitle}" has no saved text to bring in.`;
  if (!contentReady) return STILL_LOADING;
  if (peers.otherUsers.length > 0) {
    const verb = peers.otherUsers.length === 1 ? "is" : "are";
    return `${peers.otherUsers.join(", ")} ${verb} editing this script right now. Replacing it would overwrite their work, so this is blocked until they close it.`;
  }
  if (peers.unidentified > 0) return ROOM_NOT_CLEAR;
  return null;
}

export function replacedMessage(title: string, othersInRoom: boolean): string {
  return othersInRoom
    ? `Loaded "${title}". Any other tab you have open on this script now shows the new text too. The old version is in Versions.`
    : `Loaded "${title}". The previous text is saved in Versions.`;
}
