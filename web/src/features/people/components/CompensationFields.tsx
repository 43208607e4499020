// A member's pay: rate basis and amount, currency, payment terms, hand-entered days and hours,
// and the deal memo.
import { Input, SelectField, Textarea } from "@/components/primitives/Input";
import { CURRENCIES } from "@/features/projects/model/projectOptions";
import { PAYMENT_TERMS, RATE_UNITS, type MemberFormValues } from "../model/memberForm";

type Change = (changes: Partial<MemberFormValues>) => void;
const capitalised = (word: string) => `${word[0]?.toUpperCase() ?? ""}${word.slice(1)}`;

export function CompensationFields({ values, onChange }: { values: MemberFormValues; onChange: Change }) {
  return (
    <div className="grid grid-cols-2 gap-3">
      <SelectField
        label="Rate Type"
        value={values.rateUnit}
        onChange={(event) => onChange({ rateUnit: event.target.value as MemberFormValues["rateUnit"] })}
      >
        {RATE_UNITS.map((unit) => (
          <option key={unit} value={unit}>
            {capitalised(unit)}
          </option>
        ))}
      </SelectField>
      <Input
        label="Rate Amount"
        type="number"
        min={0}
        step="0.01"
        placeholder="0.00"
        value={values.rateAmount}
        onChange={(event) => onChange({ rateAmount: event.target.value })}
      />
      <SelectField label="Currency" value={values.currency} onChange={(event) => onChange({ currency: event.target.value })}>
        {CURRENCIES.map((currency) => (
          <option key={currency.code} value={currency.code}>
            {currency.label}
          </option>
        ))}
      </SelectField>
      <SelectField label="Payment Terms" value={values.paymentTerms} onChange={(event) => onChange({ paymentTerms: event.target.value })}>
        <option value="">Select...</option>
        {PAYMENT_TERMS.map((terms) => (
          <option key={terms} value={terms}>
            {terms}
          </option>
        ))}
      </SelectField>
      <Input
        label="Manual Days Override"
        type="number"
        min={0}
        placeholder="Auto"
        value={values.manualDays}
        onChange={(event) => onChange({ manualDays: event.target.value })}
      />
      <Input
        label="Manual Hours Override"
        type="number"
        min={0}
        placeholder="Auto"
        value={values.manualHours}
        onChange={(event) => onChange({ manualHours: event.target.value })}
      />
      <div className="col-span-2">
        <Textarea
          label="Deal Memo"
          rows={2}
          placeholder="Deal memo notes..."
          value={values.dealMemo}
          onChange={(event) => onChange({ dealMemo: event.target.value })}
        />
      </div>
    </div>
  );
}
