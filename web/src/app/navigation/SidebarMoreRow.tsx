// The "<n> more" row at the end of the sidebar's sections: the rows that did not fit, listed
// under their section titles in a popover to the right.
import { useState } from "react";

import { Popover, PopoverAnchor, PopoverContent } from "@/components/primitives/Popover";
import { SectionHeading } from "./SectionHeading";
import type { FitSection } from "./sidebarFit";
import { SidebarNavRow, type SidebarRow } from "./SidebarNavRow";

export function SidebarMoreRow({ count, sections, collapsed }: { count: number; sections: FitSection<SidebarRow>[]; collapsed: boolean }) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverAnchor asChild>
        <div>
          <SidebarNavRow id="more" icon="grip" label={`${count} more`} collapsed={collapsed} onClick={() => setOpen(true)} />
        </div>
      </PopoverAnchor>
      <PopoverContent side="right" align="end" aria-label={`${count} more`} style={{ minWidth: 220, maxHeight: "70vh", overflowY: "auto" }}>
        {sections.map((section) => (
          <section key={section.title} aria-label={section.title} className="flex flex-col" style={{ gap: 4 }}>
            <SectionHeading title={section.title} />
            {section.rows.map(({ rowKey, onClick, ...row }) => (
              <SidebarNavRow
                key={rowKey ?? row.id}
                {...row}
                onClick={() => {
                  setOpen(false);
                  onClick?.();
                }}
              />
            ))}
          </section>
        ))}
      </PopoverContent>
    </Popover>
  );
}
