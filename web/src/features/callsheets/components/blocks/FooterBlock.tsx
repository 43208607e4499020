// The sheet's closing notes under a thin rule: disclaimers, confidentiality and the like.
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { AutoGrowText } from "../document/AutoGrowText";
import { useBlockHidden } from "../document/blockHidden";
import { useRenderMode } from "../document/renderMode";

export function FooterBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const hidden = useBlockHidden();
  const text = typeof block.config.text === "string" ? block.config.text : "";
  return (
    <div className="cs-footer">
      <hr className="cs-footer-rule" />
      {hidden ? null : mode === "editor" && onConfigChange ? (
        <AutoGrowText
          value={text}
          placeholder="Footer notes: legal disclaimers, confidentiality notice, etc."
          className="cs-footer-editor"
          onCommit={(next) => onConfigChange(withConfigKey(block, "text", next))}
        />
      ) : text.trim() ? (
        <div className="cs-footer-text">{text}</div>
      ) : null}
    </div>
  );
}
