// What the contacts page does with a smart import's result: adds the new contacts one after the
// other, reports what was added and skipped, and settles the type conflicts the user resolves.
import { useState } from "react";
import { toast } from "sonner";

import type { Contact, ContactFields } from "../model/contact";
import { importedSummary, resolutionNeeded, type ContactDuplicate } from "../model/contactDuplicates";
import type { ExtractedContact } from "../model/smartImport";
import type { DuplicateResolution } from "../components/contacts/ContactDuplicatesDialog";

export interface ContactWrites {
  add: (fields: Partial<ContactFields>) => Promise<Contact>;
  update: (change: { id: string; updates: Partial<ContactFields> }) => Promise<void>;
  remove: (id: string) => Promise<void>;
}

interface PendingDuplicates {
  conflicts: ContactDuplicate[];
  exactCount: number;
}

const RESOLVE_TOAST_MS = 8_000;

async function succeeded(work: () => Promise<unknown>): Promise<boolean> {
  try {
    await work();
    return true;
  } catch {
    // The write's own hook has shown its error.
    return false;
  }
}

export function useContactImport(writes: ContactWrites) {
  const [shown, setShown] = useState<PendingDuplicates | null>(null);
  const [busy, setBusy] = useState(false);

  const importContacts = async (newContacts: ExtractedContact[], duplicates: ContactDuplicate[]) => {
    let imported = 0;
    for (const contact of newContacts) {
      if (await succeeded(() => writes.add(contact))) imported += 1;
    }
    const conflicts = duplicates.filter((duplicate) => duplicate.type === "type_conflict");
    const exactCount = duplicates.length - conflicts.length;
    if (conflicts.length > 0) {
      const pending = { conflicts, exactCount };
      toast.warning(resolutionNeeded(conflicts.length), {
        duration: RESOLVE_TOAST_MS,
        action: { label: "Resolve", onClick: () => setShown(pending) },
      });
    }
    toast.info(importedSummary(imported, exactCount));
  };

  // "Delete existing" saves the imported contact first and removes the old one only once the new
  // one is stored, so a failed save never leaves the person out of the book.
  const resolveOne = async (duplicate: ContactDuplicate, resolution: DuplicateResolution): Promise<boolean> => {
    if (resolution === "both") return succeeded(() => writes.update({ id: duplicate.existing.id, updates: { contact_type: "both" } }));
    if (resolution === "replace") {
      if (!(await succeeded(() => writes.add(duplicate.extracted)))) return false;
      return succeeded(() => writes.remove(duplicate.existing.id));
    }
    return true;
  };

  const resolve = async (resolution: DuplicateResolution) => {
    if (!shown) return;
    setBusy(true);
    let failed = 0;
    for (const duplicate of shown.conflicts) {
      if (!(await resolveOne(duplicate, resolution))) failed += 1;
    }
    setBusy(false);
    setShown(null);
    if (failed === 0) toast.info("Duplicates resolved");
    else toast.error(`${failed} of ${shown.conflicts.length} duplicates could not be resolved`);
  };

  return {
    importContacts,
    duplicates: shown,
    busy,
    resolve,
    closeDuplicates: () => setShown(null),
  };
}
