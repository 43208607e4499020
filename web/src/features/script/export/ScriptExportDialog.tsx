// The "Export Script" dialog of the phone layout's menu: the format as tabs, the scope, and for a
// PDF its options; "Export" hands the choices to the page and closes.
import { useState, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { Modal } from "@/components/primitives/Modal";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { DEFAULT_EXPORT_CHOICES, EXPORT_TABS, type ExportTab, type ScriptExportChoices } from "./exportChoices";
import { ExportScopeChooser } from "./ExportScopeChooser";
import { ScriptPdfOptionFields } from "./ScriptPdfOptionFields";

export const EXPORT_DIALOG_TITLE = "Export Script";

const TAB_LABELS: Readonly<Record<ExportTab, string>> = { pdf: "PDF", fountain: "Fountain", fdx: "FDX", outline: "Outline" };

// Each text format's one sentence, its middle part in bold.
const FORMAT_NOTES: Readonly<Record<Exclude<ExportTab, "pdf">, readonly [string, string, string]>> = {
  fountain: [
    "Exports your script as a plain-text",
    ".fountain",
    "file compatible with Highland, Fade In, WriterSolo, and other screenplay editors.",
  ],
  fdx: [
    "Exports a",
    "Final Draft (.fdx)",
    "XML file. Basic formatting is preserved; complex FDX features (headers, footers, script notes) are not included.",
  ],
  outline: [
    "Exports a numbered list of all",
    "scene headings",
    "as a plain text file. Useful for shot-list coordination or read-through prep.",
  ],
};

export interface ScriptExportDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  scriptText: string;
  onExport: (choices: ScriptExportChoices) => void;
}

export function ScriptExportDialog({ open, onOpenChange, scriptText, onExport }: ScriptExportDialogProps) {
  const mobile = useIsMobile();
  const [choices, setChoices] = useState<ScriptExportChoices>(DEFAULT_EXPORT_CHOICES);
  const change = (next: Partial<ScriptExportChoices>) => setChoices((current) => ({ ...current, ...next }));

  const body = (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <Tabs value={choices.tab} onValueChange={(tab) => change({ tab: tab as ExportTab })}>
        <TabsList>
          {EXPORT_TABS.map((tab) => (
            <TabsTrigger key={tab} value={tab}>
              {TAB_LABELS[tab]}
            </TabsTrigger>
          ))}
        </TabsList>
        <div style={{ marginTop: 16 }} className="flex flex-col">
          <ExportScopeChooser
            scriptText={scriptText}
            scope={choices.scope}
            selectedCharacter={choices.selectedCharacter}
            onScopeChange={(scope) => change({ scope })}
            onCharacterChange={(selectedCharacter) => change({ selectedCharacter })}
          />
        </div>
        <TabsContent value="pdf" style={{ marginTop: 16 }}>
          <ScriptPdfOptionFields
            value={choices.pdfOptions}
            idPrefix="export-toggle-"
            onChange={(key, value) => change({ pdfOptions: { ...choices.pdfOptions, [key]: value } })}
          />
        </TabsContent>
        {(Object.keys(FORMAT_NOTES) as (keyof typeof FORMAT_NOTES)[]).map((tab) => {
          const [before, bold, after] = FORMAT_NOTES[tab];
          return (
            <TabsContent key={tab} value={tab} style={{ marginTop: 16 }}>
              <p className="text-body text-[var(--text-sec)]">
                {before} <strong>{bold}</strong> {after}
              </p>
            </TabsContent>
          );
        })}
      </Tabs>
    </div>
  );

  const footer = (
    <div className="flex justify-end" style={{ gap: 8 }}>
      <Button variant="secondary" onClick={() => onOpenChange(false)}>
        Cancel
      </Button>
      <Button
        onClick={() => {
          onExport(choices);
          onOpenChange(false);
        }}
      >
        Export
      </Button>
    </div>
  );

  return mobile ? (
    <ExportDrawer open={open} onOpenChange={onOpenChange} footer={footer}>
      {body}
    </ExportDrawer>
  ) : (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content title={EXPORT_DIALOG_TITLE} footer={footer} style={{ width: "min(520px, calc(100vw - 32px))" }}>
        {body}
      </Modal.Content>
    </Modal>
  );
}

function ExportDrawer({
  open,
  onOpenChange,
  footer,
  children,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  footer: ReactNode;
  children: ReactNode;
}) {
  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="bottom" height="auto" aria-describedby={undefined} style={{ maxHeight: "92dvh" }}>
        <Drawer.Header>
          <Drawer.Title>{EXPORT_DIALOG_TITLE}</Drawer.Title>
        </Drawer.Header>
        <Drawer.Body>{children}</Drawer.Body>
        <Drawer.Footer>{footer}</Drawer.Footer>
      </Drawer.Content>
    </Drawer>
  );
}
