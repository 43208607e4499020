// Opens the Keyboard shortcuts dialog for the application menu's item, the sidebar's Shortcuts row
// and the keys, which all ask for it with the "show-shortcuts" pick. The host listens from the
// first screen on, so a pick made at once is heard; the dialog's own module loads with the first
// pick.
import { Suspense, useState } from "react";

import { lazyWithFallback } from "@/components/screens/lazyWithFallback";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";

const KeyboardShortcutsDialog = lazyWithFallback(
  () => import("@/components/frame/shortcuts/KeyboardShortcutsDialog").then((module) => ({ default: module.KeyboardShortcutsDialog })),
  () => null,
);

export function ShortcutsDialogHost() {
  const [open, setOpen] = useState(false);
  const [asked, setAsked] = useState(false);
  useMenuAction("show-shortcuts", () => {
    setAsked(true);
    setOpen(true);
  });
  if (!asked) return null;
  return (
    <Suspense fallback={null}>
      <KeyboardShortcutsDialog open={open} onOpenChange={setOpen} />
    </Suspense>
  );
}
