// The title row of a block: its icon in a tinted square (not in print), the title or its rename
// field, and on the right a badge, a meta text and, in the editor, the gear of the block's
// settings dialog.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { kebabNameOf } from "@/lib/icons/iconNames";

import { useBlockHidden } from "./blockHidden";
import { useRenderMode } from "./renderMode";
import { SectionTitleInput } from "./SectionTitleInput";

export interface SectionHeaderProps {
  icon: string;
  title: string;
  meta?: string;
  badge?: ReactNode;
  /** The block's settings; the gear shows only with them and in the editor. */
  settings?: ReactNode;
  /** Makes the title renamable in the editor. */
  onRename?: (title: string) => void;
}

export function SectionHeader({ icon, title, meta, badge, settings, onRename }: SectionHeaderProps) {
  const mode = useRenderMode();
  const hidden = useBlockHidden();
  const [open, setOpen] = useState(false);
  const editor = mode === "editor";
  return (
    <div className="cs-section-header">
      {mode !== "print" && (
        <span className="cs-section-icon">
          <Icon name={kebabNameOf(icon)} size="lg" />
        </span>
      )}
      {editor && onRename ? <SectionTitleInput title={title} onRename={onRename} /> : <h3 className="cs-section-title">{title}</h3>}
      <span className="cs-section-right">
        {badge}
        {meta ? <span className="cs-section-meta">{meta}</span> : null}
        {editor && hidden ? <span className="cs-hidden-tag">Hidden</span> : null}
        {editor && settings ? (
          <button
            type="button"
            className="cs-settings-button"
            aria-label="Grid settings"
            onClick={(event) => {
              event.stopPropagation();
              setOpen(true);
            }}
          >
            <Icon name="settings" size="sm" />
          </button>
        ) : null}
      </span>
      {editor && settings ? (
        <Modal open={open} onOpenChange={setOpen}>
          <Modal.Content
            size="sm"
            title={
              <span className="inline-flex items-center gap-2">
                <Icon name={kebabNameOf(icon)} size="lg" /> Grid Settings
              </span>
            }
            description={title}
            footer={
              <Button variant="primary" className="w-full" onClick={() => setOpen(false)}>
                Save Settings
              </Button>
            }
          >
            <div className="flex flex-col">{settings}</div>
          </Modal.Content>
        </Modal>
      ) : null}
    </div>
  );
}
