// A picture by its address, with a caption.
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";

export function ImageBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const url = typeof block.config.url === "string" ? block.config.url.trim() : "";
  const caption = typeof block.config.caption === "string" ? block.config.caption : "";
  const set = (key: string) => (value: string) => onConfigChange?.(withConfigKey(block, key, value));
  return (
    <BlockSection header={<SectionHeader icon="Image" title="Image" />}>
      {url ? (
        <figure className="cs-image">
          <img src={url} alt={caption || "Image"} />
          {editable ? (
            <InlineTextField editable value={caption} placeholder="Caption…" className="cs-image-caption" onCommit={set("caption")} />
          ) : caption ? (
            <figcaption className="cs-image-caption">{caption}</figcaption>
          ) : null}
        </figure>
      ) : editable ? (
        <InlineTextField editable value="" placeholder="Paste an image URL…" className="cs-image-empty" onCommit={set("url")} />
      ) : (
        <p className="cs-empty cs-image-empty">Image not configured.</p>
      )}
    </BlockSection>
  );
}
