#pragma once

// Sets a value (a flag) for the life of the object and puts the old value back, also on an early
// return; nests.
template <class T> class CScopedValue
{
  public:
    CScopedValue(T& value, T newValue) : m_value(value), m_old(value) { m_value = newValue; }
    ~CScopedValue() { m_value = m_old; }
    CScopedValue(const CScopedValue&) = delete;
    CScopedValue& operator=(const CScopedValue&) = delete;

  private:
    T& m_value;
    T m_old;
};
