// The top bar Export panel's filters for the screenplay: the format, and for a PDF its options.
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import type { ExportControlsProps } from "@/features/hub/model/exportActions";
import type { DialogPdfOptions } from "./exportChoices";
import { scriptFont } from "./scriptPdfRequest";
import { ScriptPdfOptionFields } from "./ScriptPdfOptionFields";
import { SCRIPT_EXPORT_FORMATS } from "./topBarExport";

// The panel remembers the options under its own keys.
const OPTION_KEYS: Readonly<Record<keyof DialogPdfOptions, string>> = {
  titlePage: "includeTitlePage",
  sceneNumbers: "includeSceneNumbers",
  contd: "includeContd",
  font: "font",
  watermark: "watermark",
};

export function ScriptExportFilters({ options, setOption }: ExportControlsProps) {
  const format = typeof options.format === "string" ? options.format : "pdf";
  const pdf: DialogPdfOptions = {
    titlePage: options.includeTitlePage !== false,
    sceneNumbers: options.includeSceneNumbers !== false,
    contd: options.includeContd !== false,
    font: scriptFont(options.font),
    watermark: typeof options.watermark === "string" ? options.watermark : "",
  };
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <Select value={format} onValueChange={(next) => setOption("format", next)}>
        <SelectTrigger aria-label="Export format">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {SCRIPT_EXPORT_FORMATS.map((choice) => (
            <SelectItem key={choice.id} value={choice.id}>
              {choice.label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      {format === "pdf" ? (
        <ScriptPdfOptionFields value={pdf} idPrefix="export-bar-toggle-" onChange={(key, value) => setOption(OPTION_KEYS[key], value)} />
      ) : null}
    </div>
  );
}
