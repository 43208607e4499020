// The console's announcements: compose, preview, test, save or publish, and the past ones.
import { useRef, useState } from "react";
import { toast } from "sonner";

import {
  announcementMediaUrl,
  removeAnnouncementMedia,
  uploadAnnouncementMedia,
} from "@/features/collaboration/announcements/data/announcementMedia";
import { showAnnouncementTest } from "@/features/collaboration/announcements/data/announcementTest";
import { messageOf } from "@/features/collaboration/announcements/model/announcement";
import { AdminPage } from "../components/AdminPage";
import { isWebAddress } from "../shortLinks/model/shortLinks";
import { AnnouncementEditorCard } from "./components/AnnouncementEditorCard";
import { AnnouncementPreviewCard } from "./components/AnnouncementPreviewCard";
import { PastAnnouncements } from "./components/PastAnnouncements";
import { useAdminAnnouncements, useDeleteAnnouncement } from "./data/useAdminAnnouncements";
import { useSaveAnnouncement } from "./data/useSaveAnnouncement";
import {
  activeReadMoreUrl,
  draftFromRow,
  emptyDraft,
  type AdminAnnouncementRow,
  type AnnouncementDraft,
  type AnnouncementStatus,
} from "./model/announcementDraft";

export default function AnnouncementsPage() {
  const [draft, setDraft] = useState<AnnouncementDraft>(emptyDraft);
  const [editing, setEditing] = useState<AdminAnnouncementRow | null>(null);
  const [editorKey, setEditorKey] = useState(0);
  const [uploading, setUploading] = useState(false);
  // Media uploaded while this draft was being edited: only these are deleted when replaced.
  const sessionUploads = useRef(new Set<string>());
  const announcements = useAdminAnnouncements();
  const save = useSaveAnnouncement();
  const remove = useDeleteAnnouncement();

  const change = (fields: Partial<AnnouncementDraft>) => setDraft((current) => ({ ...current, ...fields }));
  const startOver = (next: AnnouncementDraft, row: AdminAnnouncementRow | null) => {
    setDraft(next);
    setEditing(row);
    setEditorKey((key) => key + 1);
    sessionUploads.current = new Set();
  };
  const reset = () => startOver(emptyDraft(), null);

  const dropIfUploadedNow = (path: string | null) => {
    if (path && sessionUploads.current.has(path)) {
      sessionUploads.current.delete(path);
      removeAnnouncementMedia(path).catch(() => undefined);
    }
  };

  const pickMedia = async (file: File) => {
    setUploading(true);
    try {
      const path = await uploadAnnouncementMedia(file);
      sessionUploads.current.add(path);
      const previous = draft.imagePath;
      change({ imagePath: path });
      dropIfUploadedNow(previous);
    } catch (error) {
      toast.error(messageOf(error));
    } finally {
      setUploading(false);
    }
  };

  const removeMedia = () => {
    dropIfUploadedNow(draft.imagePath);
    change({ imagePath: null });
  };

  const saveAs = (status: AnnouncementStatus) =>
    save.mutateAsync({ draft, status, edited: editing, onShortLinkCreated: (id) => change({ readMoreShortLinkId: id }) });

  const publishOrDraft = (status: AnnouncementStatus) => {
    saveAs(status).then(reset, () => undefined);
  };

  const sendTest = async () => {
    const payload = {
      title: draft.title.trim(),
      contentHtml: draft.contentHtml,
      imageUrl: announcementMediaUrl(draft.imagePath),
      readMoreUrl: activeReadMoreUrl(draft),
      deliveryMode: draft.deliveryMode,
    };
    if (editing?.status === "published") {
      showAnnouncementTest(payload);
      toast.info("Test shown from your current edits. The published announcement is unchanged.");
      return;
    }
    let id: string;
    try {
      id = await saveAs("draft");
    } catch {
      return;
    }
    if (!editing) {
      const now = new Date().toISOString();
      setEditing({
        id,
        title: payload.title,
        content_html: draft.contentHtml || null,
        body: null,
        image_path: draft.imagePath,
        status: "draft",
        delivery_mode: draft.deliveryMode,
        read_more_enabled: payload.readMoreUrl !== null,
        read_more_url: payload.readMoreUrl,
        read_more_short_link_id: null,
        published_at: null,
        created_by: null,
        created_at: now,
        updated_at: now,
      });
    }
    showAnnouncementTest(payload);
  };

  const readMoreUsable = activeReadMoreUrl(draft) === null || isWebAddress(draft.readMoreUrl);
  const canSave = draft.title.trim() !== "" && !save.isPending && !uploading && readMoreUsable;

  return (
    <AdminPage title="Announcements" description={'Compose a "What\'s New" update, preview it, and publish or save a draft'}>
      <div className="flex flex-col gap-4 xl:flex-row xl:items-start">
        <AnnouncementEditorCard
          draft={draft}
          editing={editing}
          editorKey={editorKey}
          canSave={canSave}
          saving={save.isPending ? save.variables.status : null}
          uploading={uploading}
          onChange={change}
          onPickMedia={(file) => void pickMedia(file)}
          onRemoveMedia={removeMedia}
          onSave={publishOrDraft}
          onTest={() => void sendTest()}
          onCancel={reset}
        />
        <AnnouncementPreviewCard draft={draft} imageUrl={announcementMediaUrl(draft.imagePath)} />
      </div>
      <PastAnnouncements
        rows={announcements.data ?? []}
        onEdit={(row) => startOver(draftFromRow(row), row)}
        onDelete={(row) => remove.mutate(row.id)}
      />
    </AdminPage>
  );
}
