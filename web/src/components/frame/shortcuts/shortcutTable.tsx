// The shortcut table in force: the frame's own shortcuts and those of every feature, handed down
// by the frame. Outside its provider only the frame's own shortcuts apply.
import { createContext, useContext, type ReactNode } from "react";

import { FRAME_SHORTCUTS } from "@/lib/shortcuts/frameShortcuts";
import type { ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";

const ShortcutTableContext = createContext<readonly ShortcutEntry[]>(FRAME_SHORTCUTS);

export function ShortcutTableProvider({ table, children }: { table: readonly ShortcutEntry[]; children: ReactNode }) {
  return <ShortcutTableContext.Provider value={table}>{children}</ShortcutTableContext.Provider>;
}

export function useShortcutTable(): readonly ShortcutEntry[] {
  return useContext(ShortcutTableContext);
}
