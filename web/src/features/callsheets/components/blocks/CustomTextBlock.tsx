// Free-form notes under a title of the user's choosing.
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { AutoGrowText } from "../document/AutoGrowText";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";

export function CustomTextBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const text = typeof block.config.text === "string" ? block.config.text : "";
  const title = (typeof block.config.title === "string" && block.config.title) || "Notes";
  const rename = onConfigChange ? (next: string) => onConfigChange(withConfigKey(block, "title", next)) : undefined;
  return (
    <BlockSection header={<SectionHeader icon="Type" title={title} onRename={rename} />}>
      {mode === "editor" && onConfigChange ? (
        <AutoGrowText
          rows={3}
          value={text}
          placeholder="Type free-form notes here…"
          className="cs-custom-text-editor"
          onCommit={(next) => onConfigChange(withConfigKey(block, "text", next))}
        />
      ) : (
        <div className="cs-custom-text">{text}</div>
      )}
    </BlockSection>
  );
}
