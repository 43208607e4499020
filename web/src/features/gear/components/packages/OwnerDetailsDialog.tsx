// "Owner details": the rental house or owner a package comes from, with its address.
import { useEffect, useState, type FormEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, Label } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { AddressAutocomplete } from "@/features/schedule/components/AddressAutocomplete";

import { ownerDetails } from "../../model/packages/packageItemForm";

export interface OwnerDetailsDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ownership: string | null;
  address: string | null;
  onSubmit: (details: ReturnType<typeof ownerDetails>) => void;
}

export function OwnerDetailsDialog({ open, onOpenChange, ownership, address, onSubmit }: OwnerDetailsDialogProps) {
  const [owner, setOwner] = useState(ownership ?? "");
  const [place, setPlace] = useState(address ?? "");
  useEffect(() => {
    if (!open) return;
    setOwner(ownership ?? "");
    setPlace(address ?? "");
  }, [open, ownership, address]);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSubmit(ownerDetails(owner, place));
    onOpenChange(false);
  };
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="sm"
        title="Owner details"
        description="Rental house or owner for this package"
        footer={
          <>
            <Button variant="secondary" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button variant="primary" type="submit" form="package-owner-form">
              Save
            </Button>
          </>
        }
      >
        <form id="package-owner-form" className="flex flex-col gap-3" onSubmit={submit}>
          <Input
            label="Owner / Rental House"
            placeholder="e.g. Northlight Camera Rentals"
            value={owner}
            onChange={(event) => setOwner(event.target.value)}
          />
          <div className="flex flex-col gap-1">
            <Label>Address</Label>
            <AddressAutocomplete
              value={place}
              onChange={setPlace}
              onSelect={(picked) => setPlace(picked.address)}
              placeholder="e.g. 12 Harbour Street, Sydney"
            />
          </div>
        </form>
      </Modal.Content>
    </Modal>
  );
}
