// A picture stored with the project: an upload zone until it has one, then the picture in its
// frame (a share of the page width, a free height, cropped or letterboxed).
import { createReactBlockSpec } from "@blocknote/react";
import { useRef, useState, type DragEvent } from "react";
import { toast } from "sonner";

import { uploadRichDocumentImage } from "@/lib/storage/documentFiles";
import { uploadGuestDocumentImage } from "@/lib/storage/guestDocumentAssets";
import { ASSETS_BUCKET, RICH_DOC_IMAGE_MAX_BYTES } from "@/lib/storage/limits";
import { invalidateSignedUrl } from "@/lib/storage/signedUrlCache";
import { useDocumentEditorContext } from "../DocumentEditorContext";
import { ImageFrame } from "./ImageFrame";

const IMAGE_TYPES = ["image/png", "image/jpeg", "image/webp", "image/gif"];
const MAX_MB = Math.floor(RICH_DOC_IMAGE_MAX_BYTES / (1024 * 1024));

/** Why a picked file cannot be a document image, or null when it can. */
export function imageFileProblem(file: File): string | null {
  if (!IMAGE_TYPES.includes(file.type)) return `"${file.name}" is not a supported image type.`;
  if (file.size > RICH_DOC_IMAGE_MAX_BYTES) return `"${file.name}" is larger than ${MAX_MB} MB.`;
  return null;
}

export const createReelmarkImageBlock = createReactBlockSpec(
  {
    type: "reelmark-image",
    propSchema: {
      storagePath: { default: "" },
      alt: { default: "" },
      caption: { default: "" },
      widthPct: { default: 100 },
      heightPx: { default: 0 },
      crop: { default: false },
    },
    content: "none",
  },
  {
    render: function ReelmarkImage({ block, editor }) {
      const { projectId, documentId, guestAuth } = useDocumentEditorContext();
      const [busy, setBusy] = useState(false);
      const [over, setOver] = useState(false);
      const input = useRef<HTMLInputElement>(null);
      const { storagePath, alt, caption, widthPct, heightPx, crop } = block.props;

      const upload = async (file: File | undefined) => {
        if (!file) return;
        const problem = imageFileProblem(file);
        if (problem) {
          toast.error(problem);
          return;
        }
        setBusy(true);
        try {
          const path = guestAuth
            ? await uploadGuestDocumentImage(guestAuth, file)
            : await uploadRichDocumentImage(projectId, documentId, file);
          invalidateSignedUrl(ASSETS_BUCKET, path);
          editor.updateBlock(block, { props: { storagePath: path, alt: file.name } });
        } catch (failure) {
          toast.error(failure instanceof Error && failure.message ? failure.message : "Upload failed");
        } finally {
          setBusy(false);
        }
      };
      const onDrop = (event: DragEvent) => {
        event.preventDefault();
        event.stopPropagation();
        setOver(false);
        void upload(event.dataTransfer.files[0]);
      };

      if (storagePath) {
        return (
          <figure className="w-full" contentEditable={false}>
            <ImageFrame
              path={storagePath}
              alt={alt}
              widthPct={widthPct}
              heightPx={heightPx}
              crop={crop === true}
              editable={editor.isEditable}
              onChange={(props) => editor.updateBlock(block, { props })}
            />
            {caption && <figcaption className="mt-1 text-center text-xs text-[var(--text-sec)]">{caption}</figcaption>}
          </figure>
        );
      }
      if (!editor.isEditable) return <p className="text-[var(--text-sec)]"> No image</p>;
      return (
        <div
          contentEditable={false}
          className={`flex w-full flex-col items-center gap-1 rounded border border-dashed p-6 text-sm ${over ? "border-[var(--accent)]" : "border-[var(--border)]"}`}
          onDragOver={(event) => {
            event.preventDefault();
            setOver(true);
          }}
          onDragLeave={() => setOver(false)}
          onDrop={onDrop}
        >
          <input ref={input} type="file" hidden accept={IMAGE_TYPES.join(",")} onChange={(event) => void upload(event.target.files?.[0])} />
          <button type="button" disabled={busy} onClick={() => input.current?.click()}>
            <strong>Click to upload</strong> or drag and drop
          </button>
          <span className="text-xs text-[var(--text-sec)]">{`PNG, JPEG, WebP or GIF · Up to ${MAX_MB} MB · Stored in your project`}</span>
        </div>
      );
    },
  },
);
