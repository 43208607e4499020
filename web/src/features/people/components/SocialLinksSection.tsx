// The four profile fields of a person, each behind its service's fixed address.
import { Input } from "@/components/primitives/Input";
import { SOCIAL_SERVICES, type SocialService } from "../model/socialLinks";

export function SocialLinksSection({
  value,
  onChange,
}: {
  value: Record<SocialService, string>;
  onChange: (value: Record<SocialService, string>) => void;
}) {
  return (
    <div className="flex flex-col gap-2">
      {SOCIAL_SERVICES.map((service) => (
        <div key={service.key} className="flex items-end gap-1">
          <span className="pb-2 text-xs text-[var(--text-ter)]">{service.prefix}</span>
          <Input
            label={service.label}
            placeholder={service.placeholder}
            value={value[service.key]}
            onChange={(event) => onChange({ ...value, [service.key]: event.target.value })}
            containerStyle={{ flex: 1 }}
          />
        </div>
      ))}
    </div>
  );
}
