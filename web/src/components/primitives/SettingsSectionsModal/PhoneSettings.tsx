// The phone settings dialog: a list of sections, and one section at a time with a way back.
import type { ReactNode } from "react";

import { Icon } from "../../icons/Icon";
import { Modal } from "../Modal";
import type { SettingsSectionGroup, SettingsSectionItem } from "./settingsSections";

export interface PhoneSettingsProps {
  title: ReactNode;
  description?: ReactNode;
  groups: SettingsSectionGroup[];
  active: SettingsSectionItem | undefined;
  view: "list" | "section";
  onOpenSection: (id: string) => void;
  onBack: () => void;
  content: ReactNode;
}

export function PhoneSettings({ title, description, groups, active, view, onOpenSection, onBack, content }: PhoneSettingsProps) {
  const inSection = view === "section" && active !== undefined;
  const subtitle = inSection ? title : description;
  return (
    <div className="flex h-full flex-col">
      <div style={{ padding: "14px 56px 14px 16px", borderBottom: "1px solid var(--border-sub)" }}>
        {inSection && (
          <button
            type="button"
            onClick={onBack}
            className="text-label flex items-center gap-1 font-medium text-muted-foreground active:text-foreground"
          >
            <Icon name="chevron-left" size="md" />
            Back
          </button>
        )}
        <Modal.Title style={{ fontSize: 17, fontWeight: 700, margin: 0 }}>{inSection ? active.label : title}</Modal.Title>
        {subtitle !== undefined && (
          <Modal.Description style={{ fontSize: 13, letterSpacing: "0.011em", color: "var(--text-sec)", margin: 0 }}>
            {subtitle}
          </Modal.Description>
        )}
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto" style={{ WebkitOverflowScrolling: "touch" }}>
        {inSection ? (
          <div style={{ padding: "20px 16px" }}>{content}</div>
        ) : (
          <div className="flex flex-col gap-5 p-3">
            {groups.map((group, index) => (
              <div key={group.label ?? index} className="flex flex-col">
                {group.label && <div className="text-overline mb-2 px-2 font-semibold uppercase text-muted-foreground">{group.label}</div>}
                <div className="flex flex-col gap-1">
                  {group.items.map((item) => (
                    <button
                      key={item.id}
                      type="button"
                      onClick={() => onOpenSection(item.id)}
                      className="text-body-lg flex w-full items-center gap-3 rounded-xl border bg-card px-3.5 py-3 text-left font-medium text-foreground active:bg-muted/60"
                    >
                      <Icon name={item.icon} size="sm" className="text-muted-foreground" />
                      <span className="min-w-0 flex-1">{item.label}</span>
                      <Icon name="chevron-right" size="sm" className="text-muted-foreground" />
                    </button>
                  ))}
                </div>
              </div>
            ))}
          </div>
        )}
      </div>
    </div>
  );
}
