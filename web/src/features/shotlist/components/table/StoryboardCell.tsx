// The image cell of the table: the storyboard's thumbnail, which opens the full picture, with
// "Remove image" for editors; without one, editors get "Upload image" and "Draw storyboard".
import { useEffect, useRef, useState, type ChangeEvent } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import type { Shot } from "../../data/shotlistRows";
import { useStoryboardImage } from "../../data/storyboardImages";
import type { RowServices } from "./rowServices";

function Thumbnail({ path, label, onOpen }: { path: string; label: string; onOpen: () => void }) {
  const thumb = useStoryboardImage(path, "thumb");
  const [thumbFailed, setThumbFailed] = useState(false);
  const plain = useStoryboardImage(path, "full");
  const [plainFailed, setPlainFailed] = useState(false);
  useEffect(() => {
    setThumbFailed(false);
    setPlainFailed(false);
  }, [path, thumb.url]);
  const useThumb = !thumbFailed && !thumb.failed;
  const src = useThumb ? thumb.url : plain.url;
  if (!src || plainFailed) return <span className="block h-[30px] w-[54px] rounded border border-dashed border-border" />;
  return (
    <button type="button" aria-label={`Open image: ${label}`} onClick={onOpen} className="block h-[30px] max-w-[86px] cursor-zoom-in">
      <img
        src={src}
        alt={label}
        className="h-[30px] max-w-[86px] rounded object-cover"
        onError={() => (useThumb ? setThumbFailed(true) : setPlainFailed(true))}
      />
    </button>
  );
}

export function StoryboardCell({ shot, services }: { shot: Shot; services: RowServices }) {
  const input = useRef<HTMLInputElement>(null);
  const label = `Storyboard for shot ${shot.shot_number ?? ""}`.trim();
  const choose = async (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = "";
    if (!file) return;
    try {
      await services.uploadStoryboard(shot, file, { quiet: true });
    } catch {
      toast.error("Could not upload the image");
    }
  };
  if (shot.storyboard_url) {
    return (
      <span className="group/img relative inline-flex">
        <Thumbnail path={shot.storyboard_url} label={label} onOpen={() => services.openStoryboard(shot.id)} />
        {services.canEdit ? (
          <button
            type="button"
            aria-label="Remove image"
            onClick={() => services.removeStoryboard(shot)}
            className="absolute -right-1.5 -top-1.5 hidden rounded-full bg-background p-0.5 shadow group-hover/row:block group-focus-within/img:block"
          >
            <Icon name="x" size="sm" />
          </button>
        ) : null}
      </span>
    );
  }
  if (!services.canEdit) return null;
  const half = "flex h-full flex-1 items-center justify-center gap-1 hover:bg-muted";
  return (
    <>
      <span className="flex h-[30px] w-[86px] overflow-hidden rounded border border-dashed border-border text-[11px] text-muted-foreground">
        <button type="button" title="Upload image" aria-label="Upload image" onClick={() => input.current?.click()} className={half}>
          <Icon name="image" size="sm" />
        </button>
        <button
          type="button"
          title="Draw storyboard"
          aria-label="Draw storyboard"
          onClick={() => services.drawStoryboard(shot)}
          className={`${half} border-l border-dashed border-border`}
        >
          <Icon name="pencil" size="sm" />
        </button>
      </span>
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        aria-label={`Upload image for shot ${shot.shot_number ?? ""}`.trim()}
        onChange={choose}
      />
    </>
  );
}
