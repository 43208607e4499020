// Saving the add or edit form: the member, their changed days, the call sheets those days touch
// (asking first when editing), and the saved contact a new member belongs to.
import { useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { textOrNull } from "@/lib/util/unknownText";
import type { ImpactQuestion } from "../components/CallsheetImpactDialog";
import type { MemberSubmit } from "../components/MemberDialog";
import { detectImpact } from "../data/callsheetImpact";
import { ensureContactForPerson } from "../data/ensureContactForPerson";
import { availabilityAction } from "../model/availability";
import { isRateUnit } from "../model/contact";
import type { ContactChoice } from "../model/contactChoice";
import type { CallsheetImpact, DayAction } from "../model/callsheetMembership";
import { formImpactTexts } from "../model/impactText";
import type { PersonKind } from "../model/peopleRows";
import type { usePeopleAvailability } from "./usePeopleAvailability";
import type { PersonWrites } from "./usePersonWrites";

/** The contacts book as the people page uses it; given once the contacts feature provides it. */
export interface PeopleContactsSource {
  contacts: readonly ContactChoice[];
  updateContact(input: { id: string; updates: Record<string, unknown> }): Promise<unknown>;
}

function contactFields(kind: PersonKind, payload: Record<string, unknown>) {
  const fullName =
    kind === "cast" ? textOrNull(payload.actor_name) || textOrNull(payload.character_name) || "" : textOrNull(payload.name) || "";
  const rate = typeof payload.pay_rate === "number" && payload.pay_rate !== 0 ? payload.pay_rate : null;
  return {
    fullName,
    defaultRole: kind === "cast" ? "Cast" : textOrNull(payload.role) || null,
    email: textOrNull(payload.email),
    phone: textOrNull(payload.phone),
    notes: textOrNull(payload.notes),
    payRateAmount: rate,
    payRateCurrency: textOrNull(payload.pay_rate_currency),
    payRateUnit: isRateUnit(payload.pay_rate_unit) ? payload.pay_rate_unit : null,
  };
}

export function useMemberSave(options: {
  projectId: string;
  writes: PersonWrites;
  availability: ReturnType<typeof usePeopleAvailability>;
  contacts: PeopleContactsSource | null;
  askImpact: (question: ImpactQuestion & { cancel: () => void }) => void;
}) {
  const { projectId, writes, availability } = options;
  const client = useQueryClient();
  const userId = useAuth().user?.id ?? null;

  // A new member's contact: found or made; nothing here may stand in the way of the add.
  const linkContact = async (kind: PersonKind, member: { id: string; contact_id?: string | null }, payload: Record<string, unknown>) => {
    if (member.contact_id || !userId) return;
    try {
      const contactId = await ensureContactForPerson({ userId, ...contactFields(kind, payload) });
      await writes.update(kind, member.id, { contact_id: contactId });
      await client.invalidateQueries({ queryKey: ["user-contacts"] });
      await client.invalidateQueries({ queryKey: [`${kind}-overview`, projectId] });
    } catch (error) {
      console.warn("[people] contact link skipped:", error);
    }
  };

  const add = async (kind: PersonKind, submit: MemberSubmit): Promise<boolean> => {
    const member = await writes.add(kind, submit.payload);
    if (!member) return false;
    if (submit.availabilityUpdates.length > 0) {
      await availability
        .hookOf(kind)
        .setBulkStatus.mutateAsync({ entityId: member.id, updates: submit.availabilityUpdates })
        .catch(() => undefined);
    }
    await linkContact(kind, member, submit.payload);
    return true;
  };

  const saveEdit = async (kind: PersonKind, id: string, submit: MemberSubmit, impact: CallsheetImpact | null) => {
    await writes.update(kind, id, submit.payload);
    if (submit.availabilityUpdates.length > 0) {
      await availability.hookOf(kind).setBulkStatus.mutateAsync({ entityId: id, updates: submit.availabilityUpdates });
    }
    if (impact) await availability.patchSheets(impact.impactedCallsheets, kind, id);
    const contactId = submit.meta.contactId;
    if (submit.meta.alsoUpdateContact && contactId && options.contacts) {
      const fields = contactFields(kind, submit.payload);
      await options.contacts.updateContact({
        id: contactId,
        updates: {
          full_name: fields.fullName,
          ...(kind === "crew" ? { default_role: fields.defaultRole } : {}),
          email: fields.email,
          phone: fields.phone,
          notes: fields.notes,
          pay_rate_amount: fields.payRateAmount,
          pay_rate_currency: fields.payRateCurrency,
          pay_rate_unit: fields.payRateUnit,
        },
      });
    }
  };

  const edit = async (kind: PersonKind, member: Record<string, unknown>, submit: MemberSubmit): Promise<boolean> => {
    const id = String(member.id);
    const dayActions: Record<string, DayAction> = {};
    for (const update of submit.availabilityUpdates) {
      const before = availability.hookOf(kind).getStatus(id, update.shootDayId);
      const action = availabilityAction(before, update.status);
      if (action) dayActions[update.shootDayId] = action;
    }
    let impact: CallsheetImpact | null = null;
    let detectionFailed = false;
    if (Object.keys(dayActions).length > 0) {
      try {
        impact = await detectImpact(projectId, { entityType: kind, entityId: id, dayActions });
      } catch {
        detectionFailed = true;
      }
    }
    const needsQuestion = detectionFailed || (impact !== null && (impact.impactedCallsheets.length > 0 || impact.requiresHeadsUp));
    const save = () => saveEdit(kind, id, submit, impact);
    if (!needsQuestion) {
      return save().then(
        () => true,
        () => false,
      );
    }
    const name = kind === "cast" ? textOrNull(member.actor_name) || textOrNull(member.character_name) || "" : textOrNull(member.name) || "";
    const dayLabelOf = (shootDayId: string) => {
      const day = availability.shootDays.find((entry) => entry.id === shootDayId);
      return day ? `Day ${day.dayNumber}` : "Shoot day";
    };
    return new Promise<boolean>((resolve) => {
      options.askImpact({
        ...formImpactTexts(name, impact, dayLabelOf),
        apply: async () => {
          await save();
          resolve(true);
        },
        cancel: () => resolve(false),
      });
    });
  };

  return { add, edit };
}
