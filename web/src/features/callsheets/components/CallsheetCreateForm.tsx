// "Create callsheet": the short form that makes a call sheet for a shoot day, its people taken
// from their answers for that day.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input/Input";
import { SelectField } from "@/components/primitives/Input/SelectField";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { atLeastOne, formCallTime, type CreateFormValues, type ListDay } from "../model/callsheetList";
import { TimePicker } from "./TimePicker";

// A count of at least 1 that may be blank while being typed; what it holds counts as it reads.
function CountField(props: { label: string; value: number; onValue(value: number): void }) {
  const [text, setText] = useState(String(props.value));
  return (
    <Input
      label={props.label}
      type="number"
      min={1}
      value={text}
      onChange={(event) => {
        setText(event.target.value);
        props.onValue(atLeastOne(event.target.value));
      }}
      onBlur={() => setText(String(props.value))}
    />
  );
}

export function CallsheetCreateWizard(props: {
  values: CreateFormValues;
  onValuesChange(values: CreateFormValues): void;
  days: readonly ListDay[];
  pending: boolean;
  onCancel(): void;
  onCreate(values: CreateFormValues): void;
}) {
  const { values } = props;
  const set = (patch: Partial<CreateFormValues>) => props.onValuesChange({ ...values, ...patch });
  useTourValidationBridge("callsheetShootDaySelected", values.shootDayId !== "");
  useTourValidationBridge("callsheetCallTimeSet", values.callTime !== "");
  const chooseDay = (shootDayId: string) => set({ shootDayId, callTime: formCallTime(props.days.find((day) => day.id === shootDayId)) });

  return (
    <form
      className="mx-auto flex w-full max-w-xl flex-col gap-4 p-6"
      onSubmit={(event) => {
        event.preventDefault();
        if (!props.pending) props.onCreate(values);
      }}
    >
      <div className="flex items-start gap-3">
        <Button type="button" variant="ghost" size="icon-circle" aria-label="Back to callsheets" onClick={props.onCancel}>
          <Icon name="arrow-left" size="sm" />
        </Button>
        <div>
          <h1 className="text-xl font-semibold">Create callsheet</h1>
          <p className="text-sm text-muted-foreground">Scenes, cast, and crew come from the linked shoot day&apos;s schedule.</p>
        </div>
      </div>
      <Input label="Title" autoFocus value={values.title} onChange={(event) => set({ title: event.target.value })} />
      <div data-tour="callsheet-shoot-day">
        <SelectField label="Shoot day" value={values.shootDayId} onChange={(event) => chooseDay(event.target.value)}>
          <option value="">No shoot day linked</option>
          {props.days.map((day) => (
            <option key={day.id} value={day.id}>
              {day.label || day.date}
            </option>
          ))}
        </SelectField>
      </div>
      <div className="grid grid-cols-3 items-end gap-3">
        <CountField label="Day number" value={values.dayNumber} onValue={(dayNumber) => set({ dayNumber })} />
        <CountField label="Total days" value={values.totalDays} onValue={(totalDays) => set({ totalDays })} />
        <div className="flex flex-col gap-1">
          <span className="text-xs font-medium text-muted-foreground">General call time</span>
          <TimePicker
            aria-label="General call time"
            value={values.callTime}
            onChange={(callTime) => set({ callTime })}
            placeholder="Set time"
            dataTour="callsheet-call-time"
            triggerClassName="w-full"
          />
        </div>
      </div>
      <div className="flex justify-end gap-2">
        <Button type="button" variant="secondary" onClick={props.onCancel}>
          Cancel
        </Button>
        <Button type="submit" loading={props.pending} data-tour="callsheet-finish-button">
          Create callsheet
        </Button>
      </div>
    </form>
  );
}
