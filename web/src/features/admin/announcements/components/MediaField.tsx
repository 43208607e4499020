// The announcement's image or clip: upload, replace, remove.
import { useRef } from "react";

import { Button } from "@/components/primitives/Button";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker/FilePicker";
import { Icon } from "@/components/icons/Icon";
import { ANNOUNCEMENT_MEDIA_ACCEPT } from "@/features/collaboration/announcements/data/announcementMedia";

export interface MediaFieldProps {
  hasMedia: boolean;
  uploading: boolean;
  onPick: (file: File) => void;
  onRemove: () => void;
}

export function MediaField({ hasMedia, uploading, onPick, onRemove }: MediaFieldProps) {
  const picker = useRef<FilePickerHandle>(null);
  return (
    <div className="flex flex-col gap-2">
      <span className="text-sm font-medium">Media</span>
      <div className="flex flex-wrap items-center gap-2">
        <FilePicker ref={picker} accept={ANNOUNCEMENT_MEDIA_ACCEPT} onPick={([file]) => onPick(file)} />
        <Button
          variant="secondary"
          leadingIcon={<Icon name="image" size="sm" />}
          loading={uploading}
          onClick={() => picker.current?.open()}
        >
          {hasMedia ? "Replace media" : "Upload image or video"}
        </Button>
        {hasMedia ? (
          <Button variant="ghost" onClick={onRemove}>
            Remove
          </Button>
        ) : null}
      </div>
    </div>
  );
}
