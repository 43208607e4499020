// A picture stored with the project: an upload zone until it has one, then the picture at its
// share of the page width, signed afresh when its address expires.
import { createReactBlockSpec } from "@blocknote/react";
import { useEffect, useRef, useState, type DragEvent } from "react";
import { toast } from "sonner";

import { uploadRichDocumentImage } from "@/lib/storage/documentFiles";
import { ASSETS_BUCKET, RICH_DOC_IMAGE_MAX_BYTES } from "@/lib/storage/limits";
import { getSignedStorageUrl, invalidateSignedUrl, onSignedUrlChange, refreshSignedUrl } from "@/lib/storage/signedUrlCache";
import { imageWidthPct } from "../../model/htmlSerializer";
import { useDocumentEditorContext } from "../DocumentEditorContext";

const IMAGE_TYPES = ["image/png", "image/jpeg", "image/webp", "image/gif"];
const MAX_MB = Math.floor(RICH_DOC_IMAGE_MAX_BYTES / (1024 * 1024));

/** Why a picked file cannot be a document image, or null when it can. */
export function imageFileProblem(file: File): string | null {
  if (!IMAGE_TYPES.includes(file.type)) return `"${file.name}" is not a supported image type.`;
  if (file.size > RICH_DOC_IMAGE_MAX_BYTES) return `"${file.name}" is larger than ${MAX_MB} MB.`;
  return null;
}

function StoredPicture({ path, alt, widthPct }: { path: string; alt: string; widthPct: number }) {
  const [url, setUrl] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const retried = useRef(false);

  useEffect(() => {
    let live = true;
    const stop = onSignedUrlChange(ASSETS_BUCKET, path, (fresh) => live && setUrl(fresh));
    void getSignedStorageUrl(ASSETS_BUCKET, path).then((signed) => {
      if (!live) return;
      if (signed) setUrl(signed);
      else setError("Could not load image");
    });
    return () => {
      live = false;
      stop();
    };
  }, [path]);

  // An expired address is signed again once before the picture counts as missing.
  const onError = () => {
    if (retried.current) {
      setError("Could not load image");
      return;
    }
    retried.current = true;
    void refreshSignedUrl(ASSETS_BUCKET, path).then((fresh) => (fresh ? setUrl(fresh) : setError("Could not load image")));
  };

  if (error) return <div className="rounded border border-dashed border-[var(--danger)] p-3 text-sm text-[var(--danger)]">{error}</div>;
  if (!url) return <div className="min-h-[120px] w-full animate-pulse rounded bg-[var(--bg-hover)]" aria-busy="true" />;
  return <img src={url} alt={alt} onError={onError} style={{ width: `${widthPct}%` }} className="block h-auto" />;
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
      const { projectId, documentId } = useDocumentEditorContext();
      const [busy, setBusy] = useState(false);
      const [over, setOver] = useState(false);
      const input = useRef<HTMLInputElement>(null);
      const { storagePath, alt, caption, widthPct } = block.props;

      const upload = async (file: File | undefined) => {
        if (!file) return;
        const problem = imageFileProblem(file);
        if (problem) {
          toast.error(problem);
          return;
        }
        setBusy(true);
        try {
          const path = await uploadRichDocumentImage(projectId, documentId, file);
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
            <StoredPicture path={storagePath} alt={alt} widthPct={imageWidthPct(widthPct)} />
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
