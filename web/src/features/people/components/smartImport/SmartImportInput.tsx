// The smart import's input phase: pasted text, or one chosen file with a button that removes it.
import { useRef } from "react";

import { Icon } from "@/components/icons/Icon";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { Textarea } from "@/components/primitives/Input";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import type { SmartImportMode } from "../../model/smartImport";

export type InputTab = "paste" | "upload";

const PLACEHOLDERS: Record<SmartImportMode, string> = {
  contacts: "Paste crew list, call sheet, contact sheet, or any text with people's info...",
  gear: "Paste equipment list, rental order, gear manifest, or any text with gear items...",
};

export interface SmartImportInputProps {
  mode: SmartImportMode;
  tab: InputTab;
  onTab: (tab: InputTab) => void;
  text: string;
  onText: (text: string) => void;
  fileName: string | null;
  onFile: (file: File | null) => void;
}

export function SmartImportInput({ mode, tab, onTab, text, onText, fileName, onFile }: SmartImportInputProps) {
  const picker = useRef<FilePickerHandle>(null);
  return (
    <Tabs value={tab} onValueChange={(next) => onTab(next as InputTab)}>
      <TabsList>
        <TabsTrigger value="paste">Paste text</TabsTrigger>
        <TabsTrigger value="upload">Upload file</TabsTrigger>
      </TabsList>
      <TabsContent value="paste" className="pt-3">
        <Textarea
          aria-label="Content to import"
          placeholder={PLACEHOLDERS[mode]}
          value={text}
          onChange={(event) => onText(event.target.value)}
          style={{ height: 160 }}
        />
      </TabsContent>
      <TabsContent value="upload" className="pt-3">
        <FilePicker
          ref={picker}
          accept=".csv,.pdf,.png,.jpg,.jpeg,.webp"
          data-testid="smart-import-file"
          onPick={([file]) => onFile(file)}
        />
        {fileName ? (
          <div className="flex items-center gap-2 rounded-md px-3 py-2" style={{ border: "1px solid var(--border)" }}>
            <Icon name="file-text" size="sm" />
            <span className="min-w-0 flex-1 truncate text-sm">{fileName}</span>
            <button type="button" aria-label="Remove file" className="rounded p-1 hover:bg-[var(--bg-hover)]" onClick={() => onFile(null)}>
              <Icon name="x" size="sm" />
            </button>
          </div>
        ) : (
          <button
            type="button"
            className="flex w-full flex-col items-center gap-2 rounded-md py-8 text-sm text-[var(--text-sec)]"
            style={{ border: "1px dashed var(--border)" }}
            onClick={() => picker.current?.open()}
          >
            <Icon name="file-up" size="md" />
            CSV, PDF, PNG, JPG, WEBP
          </button>
        )}
      </TabsContent>
    </Tabs>
  );
}
