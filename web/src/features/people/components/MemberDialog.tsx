// The add and edit form of a cast or crew member: who they are, their answers per shoot day,
// pay, notes and profile links. Saving hands the row and the changed days to the page.
import { useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { Input, SelectField, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { AlertDialog } from "@/components/primitives/AlertDialog";
import type { AvailabilityStatus, TargetStatus } from "../model/availability";
import { fillFromContact, type ContactChoice } from "../model/contactChoice";
import { CREW_ROLES } from "../model/crewRoles";
import {
  CREW_STATUSES,
  differsFromContact,
  emptyMemberForm,
  memberFormOf,
  memberPayload,
  type MemberFormValues,
} from "../model/memberForm";
import { ROLE_TYPES, type PersonKind } from "../model/peopleRows";
import { CompensationFields } from "./CompensationFields";
import { ContactPicker } from "./ContactPicker";
import { DayAvailabilityPicker } from "./DayAvailabilityPicker";
import { PersonPhotoField } from "./PersonPhotoField";
import { SocialLinksSection } from "./SocialLinksSection";

export interface MemberSubmit {
  payload: Record<string, unknown>;
  meta: { alsoUpdateContact: boolean; contactId: string | null };
  availabilityUpdates: { shootDayId: string; status: TargetStatus }[];
}

/** The saved contact an edited member is linked to, when the page knows it. */
export interface LinkedContact {
  id: string;
  full_name: string | null;
  email: string | null;
  phone: string | null;
}

export interface MemberDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** Resolves true once saved (the form closes), false to keep the form open. */
  onSubmit: (submit: MemberSubmit) => Promise<boolean>;
  initialData?: Record<string, unknown> | null;
  projectId: string;
  projectCurrency: string;
  shootDays: readonly { id: string; date: string; dayNumber: number }[];
  /** The member's stored answers per day, when editing. */
  initialAvailability?: Readonly<Record<string, AvailabilityStatus>>;
  linkedContact?: LinkedContact | null;
  roleTypeUnknown?: boolean;
  /** The user's saved contacts, offered when adding. */
  contacts?: readonly ContactChoice[];
  onToggleFavorite?: (contact: ContactChoice) => void;
}

const capitalised = (word: string) => `${word[0]?.toUpperCase() ?? ""}${word.slice(1)}`;

function changedDays(
  before: Readonly<Record<string, AvailabilityStatus>>,
  after: Readonly<Record<string, AvailabilityStatus>>,
): { shootDayId: string; status: TargetStatus }[] {
  const days = new Set([...Object.keys(before), ...Object.keys(after)]);
  return [...days].filter((day) => before[day] !== after[day]).map((day) => ({ shootDayId: day, status: after[day] ?? "unset" }));
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <details className="rounded-md border border-[var(--border-sub)] px-3 py-2">
      <summary className="cursor-pointer text-sm font-medium">{title}</summary>
      <div className="pt-3">{children}</div>
    </details>
  );
}

export function MemberDialog(props: MemberDialogProps & { kind: PersonKind }) {
  const { kind, open, initialData, projectCurrency } = props;
  const editing = !!initialData;
  const [values, setValues] = useState<MemberFormValues>(() => emptyMemberForm(kind, projectCurrency));
  const [days, setDays] = useState<Record<string, AvailabilityStatus>>({});
  const [daysTouched, setDaysTouched] = useState(false);
  const [busy, setBusy] = useState(false);
  const [askContact, setAskContact] = useState(false);
  const startDays = useRef<Record<string, AvailabilityStatus>>({});

  useEffect(() => {
    if (!open) return;
    setValues(initialData ? memberFormOf(kind, initialData, projectCurrency) : emptyMemberForm(kind, projectCurrency));
    setDaysTouched(false);
  }, [initialData, kind, open, projectCurrency]);
  // Stored answers arrive after the form opens; they fill the picker until the user touches it.
  useEffect(() => {
    if (!open || daysTouched) return;
    startDays.current = { ...(props.initialAvailability ?? {}) };
    setDays({ ...(props.initialAvailability ?? {}) });
  }, [daysTouched, open, props.initialAvailability]);

  const change = (changes: Partial<MemberFormValues>) => setValues((current) => ({ ...current, ...changes }));
  const close = () => {
    setAskContact(false);
    props.onOpenChange(false);
  };
  const canSave = values.title.trim() !== "" && !busy;

  const submit = async (alsoUpdateContact: boolean) => {
    setAskContact(false);
    setBusy(true);
    try {
      const saved = await props.onSubmit({
        payload: memberPayload(values, { editing, roleTypeUnknown: props.roleTypeUnknown }),
        meta: { alsoUpdateContact, contactId: values.contactId },
        availabilityUpdates: changedDays(editing ? startDays.current : {}, days),
      });
      if (saved) close();
    } finally {
      setBusy(false);
    }
  };
  const save = () => {
    if (!canSave) return;
    const contact = props.linkedContact;
    if (editing && contact && differsFromContact(values, contact)) {
      setAskContact(true);
      return;
    }
    void submit(false);
  };
  const onEnter = (event: KeyboardEvent) => {
    if (event.key === "Enter") {
      event.preventDefault();
      save();
    }
  };
  const noun = kind === "cast" ? "Cast Member" : "Crew Member";

  return (
    <Modal open={open} onOpenChange={(next) => (next ? undefined : close())}>
      <Modal.Content
        size="md"
        title={`${editing ? "Edit" : "Add"} ${noun}`}
        footer={
          <>
            <Button variant="secondary" onClick={close}>
              Cancel
            </Button>
            <Button variant="primary" disabled={!canSave} onClick={save}>
              {busy ? "Checking…" : editing ? "Save Changes" : "Create"}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-3">
          <PersonPhotoField
            personId={typeof initialData?.id === "string" ? initialData.id : null}
            projectId={props.projectId}
            kind={kind}
            name={
              (kind === "cast" ? values.subtitle || values.title : values.title).trim() || (kind === "cast" ? "Cast member" : "Crew member")
            }
            photoUrl={values.photoUrl}
            onChange={(photoUrl) => change({ photoUrl })}
          />
          {!editing && props.contacts && props.contacts.length > 0 ? (
            <ContactPicker
              contacts={props.contacts}
              chosenId={values.contactId}
              onPick={(contact) => change(fillFromContact(kind, contact))}
              onToggleFavorite={(contact) => props.onToggleFavorite?.(contact)}
            />
          ) : null}
          {kind === "cast" ? (
            <>
              <Input
                label="Character Name"
                required
                autoFocus
                placeholder="e.g. Detective Hale"
                value={values.title}
                onChange={(event) => change({ title: event.target.value })}
                onKeyDown={onEnter}
              />
              <Input
                label="Full Name"
                placeholder="e.g. Sarah Mitchell"
                value={values.subtitle}
                onChange={(event) => change({ subtitle: event.target.value })}
              />
              <SelectField
                label="Role Type"
                disabled={props.roleTypeUnknown}
                value={props.roleTypeUnknown ? "unknown" : values.roleType}
                onChange={(event) => change({ roleType: event.target.value })}
              >
                {props.roleTypeUnknown ? <option value="unknown">Not available</option> : null}
                <option value="">Unassigned</option>
                {ROLE_TYPES.map((type) => (
                  <option key={type.value} value={type.value}>
                    {type.label}
                  </option>
                ))}
              </SelectField>
            </>
          ) : (
            <>
              <Input
                label="Name"
                required
                autoFocus
                placeholder="Full name"
                value={values.title}
                onChange={(event) => change({ title: event.target.value })}
                onKeyDown={onEnter}
              />
              <Input
                label="Role"
                list="rk-crew-roles"
                placeholder="e.g. Director of Photography"
                value={values.subtitle}
                onChange={(event) => change({ subtitle: event.target.value })}
              />
              <datalist id="rk-crew-roles">
                {CREW_ROLES.map((role) => (
                  <option key={role} value={role} />
                ))}
              </datalist>
            </>
          )}
          <Input
            label="Email"
            type="email"
            placeholder="name@example.com"
            value={values.email}
            onChange={(event) => change({ email: event.target.value })}
          />
          <Input
            label="Phone"
            type="tel"
            placeholder="+61 412 345 678"
            value={values.phone}
            onChange={(event) => change({ phone: event.target.value })}
          />
          {props.shootDays.length > 0 ? (
            <DayAvailabilityPicker
              shootDays={props.shootDays}
              value={days}
              onChange={(next) => {
                setDaysTouched(true);
                setDays(next);
              }}
            />
          ) : null}
          {kind === "crew" ? (
            <SelectField
              label="Confirmation Status"
              value={values.status}
              onChange={(event) => change({ status: event.target.value as MemberFormValues["status"] })}
            >
              {CREW_STATUSES.map((status) => (
                <option key={status} value={status}>
                  {capitalised(status)}
                </option>
              ))}
            </SelectField>
          ) : null}
          <Section title="Compensation">
            <CompensationFields values={values} onChange={change} />
          </Section>
          <Section title="Notes">
            <Textarea
              label="Notes"
              rows={3}
              placeholder="Additional notes..."
              value={values.notes}
              onChange={(event) => change({ notes: event.target.value })}
            />
          </Section>
          <Section title="Social links">
            <SocialLinksSection value={values.socialLinks} onChange={(socialLinks) => change({ socialLinks })} />
          </Section>
        </div>
        <AlertDialog open={askContact} onOpenChange={setAskContact}>
          <AlertDialog.Content>
            <AlertDialog.Header>
              <AlertDialog.Title>This person is linked to a contact</AlertDialog.Title>
            </AlertDialog.Header>
            <AlertDialog.Body>
              <AlertDialog.Description>Would you like to also update their contact defaults?</AlertDialog.Description>
            </AlertDialog.Body>
            <AlertDialog.Footer>
              <Button variant="secondary" onClick={() => void submit(false)}>
                Update this project only
              </Button>
              <Button variant="primary" onClick={() => void submit(true)}>
                Also update contact
              </Button>
            </AlertDialog.Footer>
          </AlertDialog.Content>
        </AlertDialog>
      </Modal.Content>
    </Modal>
  );
}

export const CastMemberDialog = (props: MemberDialogProps) => <MemberDialog kind="cast" {...props} />;
export const CrewMemberDialog = (props: MemberDialogProps) => <MemberDialog kind="crew" {...props} />;
