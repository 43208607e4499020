// The question the updater asks before it installs a version.
import type { AvailableUpdate } from "./updaterCommands";

export function updatePromptText(update: AvailableUpdate): string {
  const notes = update.body?.trim() ? `\n\n${update.body}` : "";
  return `Reelmark ${update.version} is available.${notes}\n\nUpdate now, or later? Reelmark restarts after installing.`;
}
