// Asking for gear the catalogue lacks, inside the match dialog. Requests for the same gear pile
// up on one row, so asking twice is harmless.
import { useState, type FormEvent } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { SelectField } from "@/components/primitives/Input/SelectField";
import { Textarea } from "@/components/primitives/Input/Textarea";
import { EQUIPMENT_CATEGORIES } from "../../model/equipment";
import { submitReaction } from "../../model/catalog/missingGear";
import { useSubmitGearItem } from "../../data/catalog/useCatalogLinks";

export interface MissingGearFormProps {
  initialName: string;
  equipmentCategory: string | null | undefined;
  onBackToSearch: () => void;
  onDone: () => void;
}

const startingCategory = (category: string | null | undefined) =>
  EQUIPMENT_CATEGORIES.some((c) => c.value === category) ? (category as string) : "other";

export function MissingGearForm({ initialName, equipmentCategory, onBackToSearch, onDone }: MissingGearFormProps) {
  const [name, setName] = useState(initialName);
  const [category, setCategory] = useState(() => startingCategory(equipmentCategory));
  const [brand, setBrand] = useState("");
  const [note, setNote] = useState("");
  const submit = useSubmitGearItem();
  const ready = name.trim().length >= 2 && !submit.isPending;

  const send = async (event?: FormEvent) => {
    event?.preventDefault();
    if (!ready) return;
    try {
      const reaction = submitReaction(await submit.mutateAsync({ name: name.trim(), category, brand, note }));
      if (reaction.kind === "back_to_search") {
        toast.info(reaction.text);
        onBackToSearch();
        return;
      }
      if (reaction.tone === "info") toast.info(reaction.text);
      else toast.success(reaction.text);
      onDone();
    } catch (error) {
      toast.error(error instanceof Error ? error.message : String(error));
    }
  };

  return (
    <form className="flex flex-col gap-3" onSubmit={send}>
      <p className="text-sm text-[var(--text-sec)]">
        Nothing in the catalog matches {initialName}. Submit it and we will review it by hand.
      </p>
      <Input
        label="Gear name"
        maxLength={200}
        placeholder="e.g. Aputure LS 600d Pro"
        value={name}
        onChange={(e) => setName(e.target.value)}
        autoFocus
      />
      <SelectField label="Category" value={category} onChange={(e) => setCategory(e.target.value)}>
        {EQUIPMENT_CATEGORIES.map((c) => (
          <option key={c.value} value={c.value}>
            {c.label}
          </option>
        ))}
      </SelectField>
      <Input label="Brand" maxLength={120} placeholder="Optional" value={brand} onChange={(e) => setBrand(e.target.value)} />
      <Textarea
        label="Anything useful"
        maxLength={500}
        rows={2}
        placeholder="Optional. Where you saw it, or a link to a spec sheet."
        value={note}
        onChange={(e) => setNote(e.target.value)}
      />
      <p className="text-xs text-[var(--text-ter)]">
        No need to submit twice. If others ask for the same gear, this one moves up the queue.
      </p>
      <div className="flex justify-end gap-2">
        <Button type="button" variant="secondary" onClick={onBackToSearch}>
          Back to search
        </Button>
        <Button type="submit" variant="primary" disabled={!ready}>
          {submit.isPending ? "Submitting…" : "Submit gear"}
        </Button>
      </div>
    </form>
  );
}
