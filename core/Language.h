#pragma once
// The two languages of the user interface. Every fixed text exists in both,
// and whatever else differs between them (a face, a width, a factor) is
// chosen by the language, never by a flag.

enum class Language { Chinese, English };

// The language a text is not in: the switch recognises texts of the one it leaves.
constexpr Language other(Language language)
{
    return language == Language::English ? Language::Chinese : Language::English;
}

// A value that differs by language, the Chinese one first as in the text tables.
template <class T>
constexpr T byLanguage(Language language, T chinese, T english)
{
    return language == Language::English ? english : chinese;
}
