// Opens the Keyboard shortcuts dialog for the application menu's item and the sidebar's
// Shortcuts row, which both ask for it with the "show-shortcuts" pick.
import { useState } from "react";

import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { KeyboardShortcutsDialog } from "@/components/frame/shortcuts/KeyboardShortcutsDialog";

export function ShortcutsDialogHost() {
  const [open, setOpen] = useState(false);
  useMenuAction("show-shortcuts", () => setOpen(true));
  return <KeyboardShortcutsDialog open={open} onOpenChange={setOpen} />;
}
