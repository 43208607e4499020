// The editor of one announcement: title, body, media, read-more button, delivery and the
// publish, draft, test and cancel buttons.
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { RichTextBlock } from "@/components/primitives/RichTextBlock/RichTextBlock";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { Icon } from "@/components/icons/Icon";
import type { DeliveryMode } from "@/features/collaboration/announcements/model/announcement";
import { AdminCard } from "../../components/AdminCard";
import { DELIVERY_MODES, type AdminAnnouncementRow, type AnnouncementDraft, type AnnouncementStatus } from "../model/announcementDraft";
import { MediaField } from "./MediaField";
import { ReadMoreField } from "./ReadMoreField";

export interface AnnouncementEditorCardProps {
  draft: AnnouncementDraft;
  editing: AdminAnnouncementRow | null;
  /** Changes whenever the body editor must start afresh (a reset or a loaded row). */
  editorKey: number;
  canSave: boolean;
  saving: AnnouncementStatus | null;
  uploading: boolean;
  onChange: (change: Partial<AnnouncementDraft>) => void;
  onPickMedia: (file: File) => void;
  onRemoveMedia: () => void;
  onSave: (status: AnnouncementStatus) => void;
  onTest: () => void;
  onCancel: () => void;
}

export function AnnouncementEditorCard(props: AnnouncementEditorCardProps) {
  const { draft, editing, editorKey, canSave, saving, uploading, onChange } = props;
  return (
    <AdminCard className="flex min-w-0 flex-1 flex-col gap-4">
      <SectionLabel>{editing ? "Edit announcement" : "New announcement"}</SectionLabel>
      <Input
        label="Title"
        placeholder="v2.4 Callsheet PDF Export"
        containerStyle={{ maxWidth: 520 }}
        value={draft.title}
        onChange={(event) => onChange({ title: event.target.value })}
      />
      <div className="flex flex-col gap-2">
        <span className="text-sm font-medium">Body</span>
        <div className="rounded-md border p-2" style={{ borderColor: "var(--border-sub)" }}>
          <RichTextBlock
            key={editorKey}
            content={draft.contentHtml}
            onChange={(html) => onChange({ contentHtml: html })}
            editable
            variant="prose"
            toolbarMode="docked"
          />
        </div>
      </div>
      <MediaField hasMedia={draft.imagePath !== null} uploading={uploading} onPick={props.onPickMedia} onRemove={props.onRemoveMedia} />
      <ReadMoreField draft={draft} onChange={onChange} />
      <div className="flex flex-col gap-2" style={{ maxWidth: 260 }}>
        <span className="text-sm font-medium">Delivery</span>
        <Select value={draft.deliveryMode} onValueChange={(value) => onChange({ deliveryMode: value as DeliveryMode })}>
          <SelectTrigger aria-label="Delivery">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {DELIVERY_MODES.map((mode) => (
              <SelectItem key={mode.value} value={mode.value}>
                {mode.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <Button disabled={!canSave} loading={saving === "published"} onClick={() => props.onSave("published")}>
          {editing?.status === "published" ? "Update published" : "Publish to all users"}
        </Button>
        <Button variant="secondary" disabled={!canSave} onClick={() => props.onSave("draft")}>
          Save as draft
        </Button>
        <Button variant="secondary" disabled={!canSave} leadingIcon={<Icon name="send" size="sm" />} onClick={props.onTest}>
          Send test to me
        </Button>
        {editing ? (
          <Button variant="ghost" onClick={props.onCancel}>
            Cancel
          </Button>
        ) : null}
      </div>
    </AdminCard>
  );
}
