// The wide settings dialog: a header, a rail of sections and the active section beside it.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../../icons/Icon";
import { Modal } from "../Modal";
import type { SettingsSectionGroup, SettingsSectionItem } from "./settingsSections";

export interface DesktopSettingsProps {
  title: ReactNode;
  description?: ReactNode;
  groups: SettingsSectionGroup[];
  active: SettingsSectionItem | undefined;
  onChoose: (id: string) => void;
  railWidth: number;
  railAriaLabel: string;
  content: ReactNode;
}

export function DesktopSettings({ title, description, groups, active, onChoose, railWidth, railAriaLabel, content }: DesktopSettingsProps) {
  return (
    <div className="flex h-full flex-col">
      <div style={{ padding: "16px 56px 16px 20px", borderBottom: "1px solid var(--border-sub)" }}>
        <Modal.Title style={{ fontSize: 16, fontWeight: 600, margin: 0 }}>{title}</Modal.Title>
        {description !== undefined && (
          <Modal.Description style={{ fontSize: 13, letterSpacing: "0.011em", color: "var(--text-sec)", margin: 0 }}>
            {description}
          </Modal.Description>
        )}
      </div>
      <div className="flex min-h-0 flex-1">
        <nav
          aria-label={railAriaLabel}
          className="flex shrink-0 flex-col gap-5 overflow-y-auto p-3"
          style={{ width: railWidth, borderRight: "1px solid var(--border-sub)" }}
        >
          {groups.map((group, index) => (
            <div key={group.label ?? index} className="flex flex-col">
              {group.label && <div className="text-overline mb-2 px-3 font-semibold uppercase text-muted-foreground">{group.label}</div>}
              <div className="flex flex-col gap-0.5">
                {group.items.map((item) => {
                  const current = item.id === active?.id;
                  return (
                    <button
                      key={item.id}
                      type="button"
                      aria-current={current ? "page" : undefined}
                      onClick={() => onChoose(item.id)}
                      className={cn(
                        "text-label flex w-full items-center gap-2.5 rounded-[var(--radius)] px-3 py-2 text-left font-medium transition-colors",
                        current ? "bg-muted/70 text-foreground" : "text-muted-foreground hover:bg-muted/50 hover:text-foreground",
                      )}
                    >
                      <Icon name={item.icon} size="sm" />
                      {item.label}
                    </button>
                  );
                })}
              </div>
            </div>
          ))}
        </nav>
        <div className="min-w-0 flex-1 overflow-y-auto" style={{ padding: "24px 28px" }}>
          {content}
        </div>
      </div>
    </div>
  );
}
