// The screenplay PDF's options, shared by the top bar's Export panel and the "Export Script"
// dialog: the title page, scene numbers, the (MORE)/(CONT'D) marks, the Courier and a watermark.
import { Input, Label } from "@/components/primitives/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { Switch } from "@/components/primitives/Switch";
import type { DialogPdfOptions } from "./exportChoices";
import { SCRIPT_FONTS, type ScriptFont } from "./scriptPdfRequest";

type SwitchKey = "titlePage" | "sceneNumbers" | "contd";

const SWITCHES: readonly { key: SwitchKey; label: string }[] = [
  { key: "titlePage", label: "Include title page" },
  { key: "sceneNumbers", label: "Scene numbers" },
  { key: "contd", label: "Continued dialogue" },
];

/** A switch's element id: the prefix and its label in lower case, blanks turned into "-". */
export function switchId(prefix: string, label: string): string {
  return `${prefix}${label.toLowerCase().replace(/\s+/g, "-")}`;
}

export interface ScriptPdfOptionFieldsProps {
  value: DialogPdfOptions;
  onChange: <K extends keyof DialogPdfOptions>(key: K, value: DialogPdfOptions[K]) => void;
  idPrefix: string;
}

export function ScriptPdfOptionFields({ value, onChange, idPrefix }: ScriptPdfOptionFieldsProps) {
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      {SWITCHES.map(({ key, label }) => {
        const id = switchId(idPrefix, label);
        return (
          <div key={key} className="flex items-center justify-between" style={{ gap: 12 }}>
            <Label htmlFor={id}>{label}</Label>
            <Switch id={id} checked={value[key]} onCheckedChange={(checked) => onChange(key, checked)} />
          </div>
        );
      })}
      <div className="flex items-center justify-between" style={{ gap: 12 }}>
        <Label id={`${idPrefix}font-label`}>Font</Label>
        <Select value={value.font} onValueChange={(font) => onChange("font", font as ScriptFont)}>
          <SelectTrigger aria-labelledby={`${idPrefix}font-label`} style={{ width: 180 }}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {SCRIPT_FONTS.map((font) => (
              <SelectItem key={font} value={font}>
                {font}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      <Input
        label="Watermark"
        placeholder="e.g. CONFIDENTIAL"
        maxLength={40}
        value={value.watermark}
        onChange={(event) => onChange("watermark", event.target.value)}
      />
    </div>
  );
}
