// The smart import dialog: material in (pasted text or one file), the service's extraction, a
// review of the rows, and the confirmed rows handed to the calling page, which creates the
// records. Closing the dialog at any point starts it over.
import { useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { readFileAsDataUrl } from "@/lib/util/fileDataUrl";
import { requestSmartImport } from "../../data/smartImport";
import type { Contact } from "../../model/contact";
import { classifyImportedContacts, type ContactDuplicate } from "../../model/contactDuplicates";
import {
  confirmLabel,
  contentTypeOfFile,
  defaultPackageName,
  extractedSummary,
  pickExtractedContacts,
  pickExtractedPackage,
  type ExtractedContact,
  type ExtractedPackage,
  type SmartImportContentType,
  type SmartImportMode,
} from "../../model/smartImport";
import { SmartImportInput, type InputTab } from "./SmartImportInput";
import { ContactPreviewTable, GearPreviewTable } from "./SmartImportPreview";

export interface AISmartImportModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  mode: SmartImportMode;
  existingContacts?: readonly Contact[];
  onImportContacts?: (newContacts: ExtractedContact[], duplicates: ContactDuplicate[]) => void;
  onImportGear?: (pack: ExtractedPackage) => void;
}

interface ChosenFile {
  name: string;
  content: string;
  contentType: SmartImportContentType;
}

type Phase = "input" | "extracting" | "preview";

const DESCRIPTIONS: Record<SmartImportMode, string> = {
  contacts: "Paste text, upload a CSV, image, or PDF. The AI will extract contacts automatically.",
  gear: "Paste text, upload a CSV, image, or PDF. The AI will extract gear items, deduplicate, and set quantities.",
};

async function readChosen(file: File): Promise<ChosenFile> {
  const contentType = contentTypeOfFile(file.name);
  const content = contentType === "image" ? await readFileAsDataUrl(file) : await file.text();
  return { name: file.name, content, contentType };
}

export function AISmartImportModal({
  open,
  onOpenChange,
  mode,
  existingContacts = [],
  onImportContacts,
  onImportGear,
}: AISmartImportModalProps) {
  const [phase, setPhase] = useState<Phase>("input");
  const [tab, setTab] = useState<InputTab>("paste");
  const [text, setText] = useState("");
  const [file, setFile] = useState<ChosenFile | null>(null);
  const [contacts, setContacts] = useState<ExtractedContact[]>([]);
  const [pack, setPack] = useState<ExtractedPackage | null>(null);

  const close = (next: boolean) => {
    if (!next) {
      setPhase("input");
      setTab("paste");
      setText("");
      setFile(null);
      setContacts([]);
      setPack(null);
    }
    onOpenChange(next);
  };

  const chooseFile = (chosen: File | null) => {
    if (!chosen) return setFile(null);
    readChosen(chosen).then(setFile, (error: unknown) =>
      toast.error(error instanceof Error ? error.message : "The file could not be read"),
    );
  };

  const extract = async () => {
    const material = tab === "paste" ? { content: text.trim(), contentType: "text" as const } : file;
    if (!material?.content) {
      toast.error("Please provide content to extract from");
      return;
    }
    setPhase("extracting");
    try {
      const answer = await requestSmartImport(mode, material.content, material.contentType);
      if (mode === "contacts") {
        const found = pickExtractedContacts(answer.contacts);
        if (found.length === 0) {
          toast.error("No contacts found in the provided content");
          setPhase("input");
          return;
        }
        setContacts(found);
      } else {
        const found = pickExtractedPackage(answer, defaultPackageName(new Date()));
        if (found.items.length === 0) {
          toast.error("No gear items found in the provided content");
          setPhase("input");
          return;
        }
        setPack(found);
      }
      setPhase("preview");
    } catch (error) {
      console.error("AI extraction error:", error);
      toast.error(error instanceof Error && error.message ? error.message : "Extraction failed");
      setPhase("input");
    }
  };

  const rows = mode === "contacts" ? contacts.length : (pack?.items.length ?? 0);
  const confirm = () => {
    if (mode === "contacts") {
      const { newContacts, duplicates } = classifyImportedContacts(contacts, existingContacts);
      onImportContacts?.(newContacts, duplicates);
    } else if (pack) {
      onImportGear?.(pack);
    }
    close(false);
  };
  const hasMaterial = tab === "paste" ? text.trim() !== "" : file !== null;

  return (
    <Modal open={open} onOpenChange={close}>
      <Modal.Content
        size="lg"
        style={{ width: "min(672px, calc(100vw - 32px))", maxHeight: "85vh" }}
        title={
          <span className="inline-flex items-center gap-2">
            <Icon name="sparkles" size="sm" />
            {mode === "contacts" ? "AI Smart Import: Contacts" : "AI Smart Import: Gear"}
          </span>
        }
        description={DESCRIPTIONS[mode]}
        footer={
          phase === "preview" ? (
            <Button variant="primary" disabled={rows === 0} onClick={confirm}>
              {confirmLabel(mode, rows)}
            </Button>
          ) : (
            <Button
              variant="ai"
              leadingIcon={<Icon name="sparkles" size="sm" />}
              loading={phase === "extracting"}
              disabled={phase === "extracting" || !hasMaterial}
              onClick={() => void extract()}
            >
              {phase === "extracting" ? "Extracting..." : "Extract with AI"}
            </Button>
          )
        }
      >
        {phase === "preview" ? (
          <div className="flex flex-col gap-3">
            <div className="flex items-center justify-between gap-2">
              <span className="text-sm text-[var(--text-sec)]">{extractedSummary(rows)}</span>
              <Button variant="ghost" size="sm" onClick={() => setPhase("input")}>
                ← Back
              </Button>
            </div>
            {mode === "gear" && pack ? <p className="m-0 text-sm font-semibold">Package: {pack.package_name}</p> : null}
            <div className="overflow-y-auto" style={{ maxHeight: "40vh" }}>
              {mode === "contacts" ? (
                <ContactPreviewTable rows={contacts} onDrop={(index) => setContacts((list) => list.filter((_, at) => at !== index))} />
              ) : pack ? (
                <GearPreviewTable
                  rows={pack.items}
                  onDrop={(index) => setPack({ ...pack, items: pack.items.filter((_, at) => at !== index) })}
                />
              ) : null}
            </div>
          </div>
        ) : (
          <SmartImportInput
            mode={mode}
            tab={tab}
            onTab={setTab}
            text={text}
            onText={setText}
            fileName={file?.name ?? null}
            onFile={chooseFile}
          />
        )}
      </Modal.Content>
    </Modal>
  );
}
