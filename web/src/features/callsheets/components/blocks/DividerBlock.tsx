// A horizontal rule of the chosen style and thickness.
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";

const STYLES = { solid: "Solid", dashed: "Dashed", dotted: "Dotted" } as const;
const THICKNESS = { thin: ["Thin", "0.5pt"], medium: ["Medium", "1pt"], thick: ["Thick", "2pt"] } as const;

export function dividerRule(config: Record<string, unknown>): { style: keyof typeof STYLES; width: string } {
  const style = Object.hasOwn(STYLES, String(config.style)) ? (config.style as keyof typeof STYLES) : "solid";
  const thickness = Object.hasOwn(THICKNESS, String(config.thickness)) ? (config.thickness as keyof typeof THICKNESS) : "medium";
  return { style, width: THICKNESS[thickness][1] };
}

export function DividerBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const rule = dividerRule(block.config);
  const line = <hr className="cs-divider" style={{ borderTopStyle: rule.style, borderTopWidth: rule.width }} />;
  if (mode !== "editor") return line;
  const settings = onConfigChange ? (
    <div className="flex flex-col gap-2 text-sm">
      <label className="flex items-center justify-between gap-3">
        <span>Style</span>
        <select value={rule.style} onChange={(event) => onConfigChange(withConfigKey(block, "style", event.target.value))}>
          {Object.entries(STYLES).map(([value, label]) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
      </label>
      <label className="flex items-center justify-between gap-3">
        <span>Thickness</span>
        <select
          value={Object.hasOwn(THICKNESS, String(block.config.thickness)) ? String(block.config.thickness) : "medium"}
          onChange={(event) => onConfigChange(withConfigKey(block, "thickness", event.target.value))}
        >
          {Object.entries(THICKNESS).map(([value, [label]]) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
      </label>
    </div>
  ) : undefined;
  return <BlockSection header={<SectionHeader icon="Minus" title="Divider" settings={settings} />}>{line}</BlockSection>;
}
