// The 16:9 storyboard area of a shot card: the picture with Replace and Draw for editors, or the
// Upload image and Draw storyboard halves; a picture is resolved only once the card comes near
// the viewport.
import { useEffect, useRef, useState, type ChangeEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { ImageLightbox } from "@/components/primitives/ImageLightbox";
import { useStoryboardImage } from "../../data/storyboardImages";

export const CARD_IMAGE_TYPES = "image/png,image/jpeg,image/gif,image/webp";

function useNearViewport() {
  const ref = useRef<HTMLDivElement>(null);
  const [near, setNear] = useState(typeof IntersectionObserver === "undefined");
  useEffect(() => {
    const element = ref.current;
    if (near || !element) return;
    const observer = new IntersectionObserver((entries) => entries.some((entry) => entry.isIntersecting) && setNear(true), {
      rootMargin: "200px",
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [near]);
  return { ref, near };
}

function StoredPicture({ path, label }: { path: string; label: string }) {
  const large = useStoryboardImage(path, "large");
  const [largeFailed, setLargeFailed] = useState(false);
  const plain = useStoryboardImage(path, "full", largeFailed || large.failed);
  const [plainFailed, setPlainFailed] = useState(false);
  useEffect(() => {
    setLargeFailed(false);
    setPlainFailed(false);
  }, [path, large.url]);
  const fallback = largeFailed || large.failed;
  const src = fallback ? plain.url : large.url;
  if (plainFailed || (fallback && plain.failed)) {
    return <div className="flex h-full items-center justify-center text-xs text-muted-foreground">Image unavailable</div>;
  }
  if (!src) return <div className="h-full w-full animate-pulse bg-muted" />;
  return (
    <ImageLightbox src={plain.url ?? src} alt={label} thumbnailClassName="h-full w-full">
      <img
        src={src}
        alt={label}
        decoding="async"
        className="h-full w-full object-cover"
        onError={() => (fallback ? setPlainFailed(true) : setLargeFailed(true))}
      />
    </ImageLightbox>
  );
}

/** The card's file chooser for storyboard pictures, shared by the thumb and the card's menu. */
export function useStoryboardPicker(label: string, canEdit: boolean, onUpload: (file: File) => Promise<void>) {
  const input = useRef<HTMLInputElement>(null);
  const [uploading, setUploading] = useState(false);
  const choose = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (!file) return;
    setUploading(true);
    try {
      await onUpload(file);
    } finally {
      setUploading(false);
    }
  };
  const picker = canEdit ? (
    <input ref={input} type="file" accept={CARD_IMAGE_TYPES} hidden aria-label={`Storyboard image for ${label}`} onChange={choose} />
  ) : null;
  return { picker, pick: () => input.current?.click(), uploading };
}

const OVERLAY_BUTTON =
  "rounded-md bg-black/60 px-2 py-1 text-xs text-white opacity-0 group-hover/thumb:opacity-100 focus-visible:opacity-100 [@media(pointer:coarse)]:opacity-100";
const HALF = "flex h-full flex-1 flex-col items-center justify-center gap-1 text-xs text-muted-foreground hover:bg-muted";

export function StoryboardThumb({
  path,
  label,
  canEdit,
  uploading,
  onPick,
  onDraw,
}: {
  path: string | null;
  label: string;
  canEdit: boolean;
  uploading: boolean;
  onPick: () => void;
  onDraw: () => void;
}) {
  const { ref, near } = useNearViewport();
  return (
    <div ref={ref} className="group/thumb relative aspect-video overflow-hidden rounded-t-xl bg-muted/60">
      {path ? (
        near ? (
          <StoredPicture path={path} label={label} />
        ) : null
      ) : canEdit ? (
        <div className="flex h-full w-full">
          <button type="button" onClick={onPick} disabled={uploading} className={HALF}>
            <Icon name={uploading ? "loader" : "image"} size="md" className={uploading ? "animate-spin" : undefined} />
            Upload image
          </button>
          <button
            type="button"
            title="Open a draw frame to sketch a storyboard"
            onClick={onDraw}
            className={`${HALF} border-l border-border`}
          >
            <Icon name="pencil" size="md" />
            Draw storyboard
          </button>
        </div>
      ) : (
        <div className="flex h-full items-center justify-center text-xs text-muted-foreground">No storyboard</div>
      )}
      {path && canEdit ? (
        <div className="absolute right-2 top-2 flex gap-1">
          <button type="button" title="Replace storyboard image" disabled={uploading} onClick={onPick} className={OVERLAY_BUTTON}>
            Replace
          </button>
          <button type="button" title="Draw a new storyboard" onClick={onDraw} className={OVERLAY_BUTTON}>
            Draw
          </button>
        </div>
      ) : null}
    </div>
  );
}
