// The 16:9 storyboard area of a shot card: the picture with Replace for editors, or the Upload
// image button; a picture is resolved only once the card comes near the viewport.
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

export function StoryboardThumb({
  path,
  label,
  canEdit,
  onUpload,
}: {
  path: string | null;
  label: string;
  canEdit: boolean;
  onUpload: (file: File) => Promise<void>;
}) {
  const { ref, near } = useNearViewport();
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
  return (
    <div ref={ref} className="group/thumb relative aspect-video overflow-hidden rounded-t-xl bg-muted/60">
      {path ? (
        near ? (
          <StoredPicture path={path} label={label} />
        ) : null
      ) : canEdit ? (
        <button
          type="button"
          onClick={() => input.current?.click()}
          disabled={uploading}
          className="flex h-full w-full flex-col items-center justify-center gap-1 text-xs text-muted-foreground hover:bg-muted"
        >
          <Icon name={uploading ? "loader" : "image"} size="md" className={uploading ? "animate-spin" : undefined} />
          Upload image
        </button>
      ) : (
        <div className="flex h-full items-center justify-center text-xs text-muted-foreground">No storyboard</div>
      )}
      {path && canEdit ? (
        <button
          type="button"
          title="Replace storyboard image"
          disabled={uploading}
          onClick={() => input.current?.click()}
          className="absolute right-2 top-2 rounded-md bg-black/60 px-2 py-1 text-xs text-white opacity-0 group-hover/thumb:opacity-100 focus-visible:opacity-100 [@media(pointer:coarse)]:opacity-100"
        >
          Replace
        </button>
      ) : null}
      {canEdit ? (
        <input ref={input} type="file" accept={CARD_IMAGE_TYPES} hidden aria-label={`Storyboard image for ${label}`} onChange={choose} />
      ) : null}
    </div>
  );
}
