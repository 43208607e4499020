// The form's photo: the large avatar, and uploading, replacing or removing the person's picture.
// A person not yet saved has no place for a photo, so the upload waits until they are.
import { useRef, useState } from "react";
import { toast } from "sonner";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Button } from "@/components/primitives/Button";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker/FilePicker";
import { removePersonPhoto, uploadPersonPhoto, usePersonPhotoUrl } from "../data/personPhoto";
import { PERSON_PHOTO_ACCEPT, PERSON_PHOTO_MAX_BYTES, personAvatarInitials, PHOTO_TOO_LARGE } from "../model/personPhoto";
import type { PersonKind } from "../model/peopleRows";

let draftCount = 0;
const draftKey = () => `draft:${(draftCount += 1)}:${Math.random().toString(36).slice(2, 10).padEnd(8, "0")}`;

export function PersonPhotoField(props: {
  personId: string | null;
  projectId: string;
  kind: PersonKind;
  name: string;
  photoUrl: string | null;
  onChange: (path: string | null) => void;
}) {
  const { personId, projectId, kind, photoUrl, onChange } = props;
  const [draft] = useState(draftKey);
  const [uploading, setUploading] = useState(false);
  const picker = useRef<FilePickerHandle>(null);
  const shown = usePersonPhotoUrl(photoUrl, 64);

  const upload = async (file: File) => {
    if (!personId) {
      toast.error("Save the person first, then attach a photo.");
      return;
    }
    if (file.size > PERSON_PHOTO_MAX_BYTES) {
      toast.error(PHOTO_TOO_LARGE);
      return;
    }
    setUploading(true);
    try {
      onChange(await uploadPersonPhoto(projectId, kind, personId, file));
      toast.info("Photo updated");
    } catch (error) {
      toast.error(error instanceof Error && error.message ? error.message : "Upload failed");
    } finally {
      setUploading(false);
    }
  };
  const remove = async () => {
    try {
      await removePersonPhoto(photoUrl);
    } catch (error) {
      console.warn("[people] photo removal failed:", error);
    }
    onChange(null);
  };

  return (
    <div className="flex items-center gap-3">
      <Avatar id={personId ?? draft} name={props.name} avatarUrl={shown} size={64} initials={personAvatarInitials(props.name)} />
      <div className="flex flex-col gap-1">
        <div className="flex gap-2">
          <Button variant="secondary" size="sm" disabled={uploading || !personId} onClick={() => picker.current?.open()}>
            {photoUrl ? "Replace photo" : "Upload photo"}
          </Button>
          {photoUrl ? (
            <Button variant="ghost" size="sm" onClick={() => void remove()}>
              Remove
            </Button>
          ) : null}
        </div>
        <span className="text-xs text-[var(--text-ter)]">
          {personId ? "JPEG, PNG or WebP · max 5 MB" : "Save first, then come back to upload a photo."}
        </span>
      </div>
      <FilePicker ref={picker} accept={PERSON_PHOTO_ACCEPT} aria-label="Photo file" onPick={([file]) => void upload(file)} />
    </div>
  );
}
