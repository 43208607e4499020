// The "Keyboard shortcuts" dialog: every scope of the shortcut table with its key caps.
import { useMemo } from "react";

import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import { shortcutSections } from "@/lib/shortcuts/shortcutGroups";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "../../ui/dialog";
import { useShortcutTable } from "./shortcutTable";

export function KeyboardShortcutsDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const table = useShortcutTable();
  const sections = useMemo(() => shortcutSections(table), [table]);
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent style={{ maxWidth: 448 }} aria-describedby={undefined}>
        <DialogHeader>
          <DialogTitle style={{ fontSize: 14, fontWeight: 600 }}>Keyboard shortcuts</DialogTitle>
        </DialogHeader>
        <div className="flex flex-col overflow-y-auto" style={{ maxHeight: "70vh", padding: "8px 4px 8px 0", gap: 20 }}>
          {sections.map((section) => (
            <section key={section.scope} aria-label={section.title}>
              <h3 className="text-overline-sm font-medium uppercase text-muted-foreground" style={{ marginBottom: 8 }}>
                {section.title}
              </h3>
              <div className="flex flex-col" style={{ gap: 6 }}>
                {section.groups.map((group) =>
                  group.note ? (
                    <p key={group.action} className="italic text-muted-foreground" style={{ fontSize: 12, opacity: 0.8 }}>
                      {group.label}
                    </p>
                  ) : (
                    <div key={group.action} className="flex items-center justify-between" style={{ fontSize: 14, gap: 12 }}>
                      <span className="text-foreground">{group.label}</span>
                      <span className="flex" style={{ gap: 4 }}>
                        {group.entries.map((entry) => (
                          <kbd
                            key={formatShortcut(entry)}
                            className="text-micro inline-flex rounded border bg-muted font-mono tracking-normal text-muted-foreground"
                            style={{ padding: "2px 6px" }}
                          >
                            {formatShortcut(entry)}
                          </kbd>
                        ))}
                      </span>
                    </div>
                  ),
                )}
              </div>
            </section>
          ))}
        </div>
      </DialogContent>
    </Dialog>
  );
}
