// The classic table's image cell: the storyboard's thumbnail, which opens the viewer, with
// "Remove image" on hover and in its right-click menu; without one, editors can upload a picture.
import { useEffect, useRef, useState, type ChangeEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { ContextMenu, ContextMenuContent, ContextMenuItem, ContextMenuTrigger } from "@/components/primitives/ContextMenu";
import { useCompactDensity } from "@/components/table/unified/useCompactDensity";
import type { Shot } from "../../data/shotlistRows";
import { useStoryboardImage } from "../../data/storyboardImages";
import type { RowServices } from "../table/rowServices";

function ImagePlaceholder({ compact }: { compact: boolean }) {
  return <span className={`block rounded border border-dashed border-border ${compact ? "h-8 w-14" : "h-10 w-16"}`} />;
}

function Thumbnail({ shot, services, compact }: { shot: Shot; services: RowServices; compact: boolean }) {
  const path = shot.storyboard_url as string;
  const thumb = useStoryboardImage(path, "thumb");
  const plain = useStoryboardImage(path, "full");
  const [thumbFailed, setThumbFailed] = useState(false);
  const [plainFailed, setPlainFailed] = useState(false);
  useEffect(() => {
    setThumbFailed(false);
    setPlainFailed(false);
  }, [path, thumb.url]);
  const useThumb = !thumbFailed && !thumb.failed;
  const src = useThumb ? thumb.url : plain.url;
  if (!src || plainFailed) return <ImagePlaceholder compact={compact} />;
  const label = `Storyboard for shot ${shot.shot_number ?? ""}`.trim();
  return (
    <button
      type="button"
      aria-label={`Open image: ${label}`}
      onClick={() => services.openStoryboard(shot.id)}
      className={`block cursor-zoom-in ${compact ? "h-8 w-14" : "h-10 w-16"}`}
    >
      <img
        src={src}
        alt={label}
        className="h-full w-full rounded object-cover"
        onError={() => (useThumb ? setThumbFailed(true) : setPlainFailed(true))}
      />
    </button>
  );
}

export function ClassicStoryboardCell({ shot, services }: { shot: Shot; services: RowServices }) {
  const compact = useCompactDensity();
  const input = useRef<HTMLInputElement>(null);
  if (shot.storyboard_url) {
    const thumbnail = <Thumbnail shot={shot} services={services} compact={compact} />;
    if (!services.canEdit) return thumbnail;
    return (
      <ContextMenu>
        <ContextMenuTrigger asChild>
          <span className="group/img relative inline-flex">
            {thumbnail}
            <button
              type="button"
              title="Remove image"
              aria-label="Remove image"
              onClick={() => services.removeStoryboard(shot)}
              className="absolute -right-1.5 -top-1.5 hidden rounded-full bg-background p-0.5 shadow group-hover/img:block group-focus-within/img:block"
            >
              <Icon name="x" size="sm" />
            </button>
          </span>
        </ContextMenuTrigger>
        <ContextMenuContent>
          <ContextMenuItem className="text-destructive" onSelect={() => services.removeStoryboard(shot)}>
            Remove image
          </ContextMenuItem>
        </ContextMenuContent>
      </ContextMenu>
    );
  }
  if (!services.canEdit) return <span className="text-sm text-muted-foreground/50">—</span>;
  // A failed upload leaves the cell as it was; the shot keeps no half-stored picture.
  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (file) void services.uploadStoryboard(shot, file, { quiet: true }).catch(() => undefined);
  };
  return (
    <>
      <button
        type="button"
        title="Upload image"
        aria-label={`Upload image for shot ${shot.shot_number ?? ""}`.trim()}
        onClick={() => input.current?.click()}
        className={`flex items-center justify-center rounded border border-dashed border-border text-muted-foreground hover:bg-muted ${compact ? "h-8 w-14" : "h-10 w-16"}`}
      >
        <Icon name="image" size="sm" />
      </button>
      <input ref={input} type="file" accept="image/*" hidden onChange={choose} />
    </>
  );
}
